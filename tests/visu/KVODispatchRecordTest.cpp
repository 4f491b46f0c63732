// What model events dispatch is recorded while the vis manager records, with each notification's
// class, object and arguments; the rep keeps the drawing style it is given.
#include <gtest/gtest.h>

#include "KVO3DBagRep.h"
#include "KVOIModelEvents.h"
#include "KVOModifyPickAttribut.h"
#include "KVOModifyShowAttribut.h"
#include "KVOModifyVisProperties.h"
#include "KVOVisManager.h"
#include "KVOVisTestObjects.h"

TEST(KVOVisManager, DispatchesAreRecordedWithTheirObjectAndArgumentsWhileRecording) {
  KVOBaseUnknown_var node(new VisTestNode("VisTestNode"));
  KVOIModelEvents_var events(node);
  ASSERT_TRUE(!!events);
  KVOVisManager* manager = KVOVisManager::GetVisManager();
  // The manager is shared by the whole process, so records left by earlier tests are dropped
  // first, and this test's own are dropped at its end.
  manager->ClearDispatchRecords();
  KVOModifyShowAttribut hidden(node, KVONoShow, 1, 0);
  events->Dispatch(hidden);
  EXPECT_TRUE(manager->GetDispatchRecords().empty()) << "not recording";
  // From here until recording is switched off, each dispatch leaves one record.
  manager->RecordDispatches(true);
  events->Dispatch(hidden);
  KVOModifyPickAttribut unpickable(node, 0);
  events->Dispatch(unpickable);
  KVOModifyVisProperties colour(node, KVOPathElement(), 1, KVOVisPropertyType(0), KVOVisPropertiesValues());
  events->Dispatch(colour);
  manager->RecordDispatches(false);
  const auto& records = manager->GetDispatchRecords();
  // Four dispatches were made, but the first came before recording began, so three remain.
  ASSERT_EQ(3u, records.size());
  struct Expected {
    const char *notification, *arguments;
  };
  // The text follows the arguments given after the node: KVONoShow, 1, 0 reads "show 1 1 0", and
  // the pick argument 0 reads "pick 0". For the colour, only the geometry argument 1 and the
  // property type 0 appear; the path and the values are left out.
  const Expected expected[] = {{"KVOModifyShowAttribut", "show 1 1 0"},
                               {"KVOModifyPickAttribut", "pick 0"},
                               {"KVOModifyVisProperties", "geometry 1 property 0"}};
  // Records are compared by position, so they must stand in the order of dispatch.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(expected[i].notification, records[i].notification);
    EXPECT_EQ("VisTestNode", records[i].object);
    EXPECT_EQ(expected[i].arguments, records[i].arguments);
  }
  manager->ClearDispatchRecords();
}

TEST(KVORep, InheritanceBitsAddUpWhileOtherStylesReplace) {
  KVOClassHandle<KVO3DBagRep> rep(new KVO3DBagRep);
  rep->SetInheritanceMode(4100);
  rep->SetInheritanceMode(16);
  rep->SetInheritanceMode(64);
  // 4100, 16 and 64 share no bit, so together they make 4180; a setter that replaced the mode
  // would leave 64.
  EXPECT_EQ(4100 | 16 | 64, rep->GetInheritanceMode());
  rep->SetColor(244);
  rep->SetColor(252);
  EXPECT_EQ(252, rep->GetColor());
  // Read before the setter is called, this checks that a new rep starts outside the background.
  EXPECT_EQ(0, rep->IsIn3DBackground());
  rep->SetIn3DBackground(1);
  EXPECT_EQ(1, rep->IsIn3DBackground());
}
