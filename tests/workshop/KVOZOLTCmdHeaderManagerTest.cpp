// The editor's header manager bound to parts: what marks it out of date, and the subscriptions it
// keeps and drops.
#include <gtest/gtest.h>

#include "KVOCallbackManager.h"
#include "KVOFrmEditor.h"
#include "KVOIZOLTCmdHeaderManager.h"
#include "KVOPartBuilder.h"
#include "KVOWoxNotifier.h"
#include "KVOZOLTCmdHeaderManager.h"

namespace {
KVOBaseUnknown* Unk(KVOSpecFeature* f) {
  return static_cast<KVOISpecObject*>(f);
}

struct Part {
  KVOPartBuilder b;
  KVOSpecFeature* sketch = b.Sketch(b.MainBody(), "Sketch.1");
  Part() { b.SetCurrent(sketch); }
  bool Subscribed() const { return GetDefaultCallbackManager(b.Part())->HasClients(Event()); }
  // What the part's notifier sends when its current feature changed.
  void Announce() const { GetDefaultCallbackManager(b.Part())->DispatchCallbacks(Event(), nullptr); }
  static const char* Event() { return KVOWoxNotifier::CommandAvailability(); }
};

struct HeaderManagerTest : ::testing::Test {
  KVOClassHandle<KVOFrmEditor> editor{new KVOFrmEditor};
  KVOIZOLTCmdHeaderManager_var manager{editor.get()};
  KVOZOLTCmdHeaderManager* impl = KVOImplAs<KVOZOLTCmdHeaderManager>(manager.get());
  Part a, b;
};
}  // namespace

TEST_F(HeaderManagerTest, TheEditorAnswersItsOneManager) {
  ASSERT_TRUE(!!manager);
  ASSERT_NE(nullptr, impl);
  EXPECT_EQ(impl, KVOImplAs<KVOZOLTCmdHeaderManager>(KVOIZOLTCmdHeaderManager_var(editor.get()).get()));
  EXPECT_EQ(0, impl->IsOutOfDate()) << "nothing to refresh before a part is bound";
}

TEST_F(HeaderManagerTest, BindingMarksAndTheBoundPartsEventMarksAgain) {
  manager->SetPart(Unk(a.b.Part()));
  EXPECT_EQ(1, impl->IsOutOfDate());
  EXPECT_TRUE(a.Subscribed());
  impl->Refresh();
  EXPECT_EQ(0, impl->IsOutOfDate());
  a.Announce();
  EXPECT_EQ(1, impl->IsOutOfDate());
}

TEST_F(HeaderManagerTest, ChangingThePartsCurrentFeatureMarksIt) {
  KVOSpecFeature* pad = a.b.Pad(a.b.MainBody(), "Pad.1", a.sketch);
  manager->SetPart(Unk(a.b.Part()));
  impl->Refresh();
  a.b.SetCurrent(pad);
  EXPECT_EQ(1, impl->IsOutOfDate());
}

TEST_F(HeaderManagerTest, RebindingDropsTheOldPart) {
  manager->SetPart(Unk(a.b.Part()));
  manager->SetPart(Unk(b.b.Part()));
  EXPECT_FALSE(a.Subscribed());
  EXPECT_TRUE(b.Subscribed());
  impl->Refresh();
  a.Announce();
  EXPECT_EQ(0, impl->IsOutOfDate()) << "the old part's event does nothing";
  b.Announce();
  EXPECT_EQ(1, impl->IsOutOfDate());

  // Binding the bound part again subscribes once.
  manager->SetPart(Unk(b.b.Part()));
  EXPECT_EQ(1, GetDefaultCallbackManager(b.b.Part())->CountCallbacks());
}

TEST_F(HeaderManagerTest, ANullPartOnlyDropsTheSubscription) {
  manager->SetPart(NULL_var);
  EXPECT_EQ(0, impl->IsOutOfDate()) << "a null part marks nothing";
  manager->SetPart(Unk(a.b.Part()));
  impl->Refresh();
  manager->SetPart(NULL_var);
  EXPECT_FALSE(a.Subscribed());
  EXPECT_EQ(0, impl->IsOutOfDate());
  a.Announce();
  EXPECT_EQ(0, impl->IsOutOfDate());
  manager->SetPart(Unk(a.sketch));
  EXPECT_EQ(0, impl->IsOutOfDate()) << "a feature that is no part binds nothing";
  EXPECT_FALSE(a.Subscribed());
}

TEST_F(HeaderManagerTest, APartWithoutCurrentFeatureStaysOutOfDate) {
  KVOPartBuilder bare;  // built without a current feature
  manager->SetPart(Unk(bare.Part()));
  impl->Refresh();
  EXPECT_EQ(1, impl->IsOutOfDate());
}

TEST_F(HeaderManagerTest, TheManagerGoesWithItsEditorAndDropsItsSubscription) {
  manager->SetPart(Unk(a.b.Part()));
  manager = NULL_var;
  editor = KVOClassHandle<KVOFrmEditor>();
  EXPECT_FALSE(a.Subscribed());
}
