/*
 * Tests how features name the objects a viewer draws before, after or under their own
 * representation, plus one check of the constraint appender. Each test builds a small part, asks a
 * feature for the interface and compares the aliases in the list it gets back. The lists are
 * in-out raw pointers: a test hands in an old list, then checks whether the call kept it, replaced
 * it or left null. Whatever the pointer holds afterwards belongs to the test, which frees it
 * through KVOCallOnExit.
 */
#include <string>
#include <vector>

#include "KVOCallOnExit.h"
#include "KVODictionary.h"
#include "KVOExtIGenericToolVisuChildren.h"
#include "KVOExtIGeomVisuChildren.h"
#include "KVOI3DCstVisuAppender.h"
#include "KVOIVisuChildren.h"
#include "KVOMfViewDefs.h"
#include "KVOObject.h"
#include "KVOUILevelManager.h"
#include "KVOVisuTestModel.h"

namespace {
// Another library's bodies and geometry, answering through the adapters.
class KVOTestToolChildren : public KVOExtIGenericToolVisuChildren {
  KVO_DECLARE_CLASS
};
// One adapter extends both types, so an object of KVOTestNoFeature still answers the interface and
// reaches the code that must turn it down.
KVO_IMPLEMENT_EXTENSION(KVOTestToolChildren, OtherExtension, KVOExtIGenericToolVisuChildren,
                        "KVOTestToolWithChildren", "KVOTestNoFeature")
KVO_BOA(KVOIVisuChildren, KVOTestToolChildren)

class KVOTestGeomChildren : public KVOExtIGeomVisuChildren {
  KVO_DECLARE_CLASS
};
KVO_IMPLEMENT_EXTENSION(KVOTestGeomChildren, OtherExtension, KVOExtIGeomVisuChildren, "KVOTestGeomWithStyles")
KVO_BOA(KVOIVisuChildren, KVOTestGeomChildren)

void DeclareTypes() {
  KVOEnsureTestTypes("KVOVisuChildrenTest",
                     {{"KVOTestToolWithChildren", "MechanicalTool"}, {"KVOTestGeomWithStyles", "GSMPoint"}});
}

// Sets a level switch for the scope.
struct Level {
  Level(KVOUILevelManager::Level level, bool active) : _level(level) {
    KVOUILevelManager::SetActive(level, active);
  }
  // Switches the level off whatever it was before. A scope must therefore start with the level
  // off, and two scopes on the same level must not be nested, since the end of the inner one would
  // also end the outer one.
  ~Level() { KVOUILevelManager::SetActive(_level, false); }
  KVOUILevelManager::Level _level;
};

// A list of the caller's, as a viewer hands one in; the call must delete it.
KVOListValKVOBaseUnknown_var* Stale() {
  auto* list = new KVOListValKVOBaseUnknown_var;
  // The null entry marks the list: if it survived a call, the alias comparison would find one
  // entry too many.
  list->Append(NULL_var);
  return list;
}

std::vector<std::string> Aliases(const KVOListValKVOBaseUnknown_var* list) {
  std::vector<std::string> aliases;
  // The list counts from 1. A null list gives no aliases, just as an empty one does, so a test
  // that needs to tell them apart must look at the pointer too.
  for (int i = 1; list && i <= list->Size(); ++i) aliases.push_back(AliasOf((*list)[i]));
  return aliases;
}
}  // namespace

TEST(KVOESolidVisuChildren, AnImportedSolidIsShownAfterItsAxisSystem) {
  KVOPartBuilder b;
  KVOSpecFeature* solid = b.Add(b.MainBody(), "Solid", "Solid.1");
  KVOSpecFeature* axis = b.Add(b.Set("GS.1", false), "GSMAxis", "Axis.1");
  KVOIVisuChildren_var children(Unk(solid));
  ASSERT_TRUE(!!children);
  KVOListValKVOBaseUnknown_var *before = Stale(), *after = Stale();
  KVOListValKVOBaseUnknown_var *keptBefore = before, *keptAfter = after;
  // Captured by reference, so it deletes what the two pointers hold at the end, not the first
  // lists. Each delete by hand must be followed by a reset of the pointer, or the list would be
  // freed twice.
  KVOCallOnExit drop([&] {
    delete before;
    delete after;
  });

  // Positioning not imported: nothing touched.
  EXPECT_EQ(E_FAIL, children->GetChildrenToVisualizeBeforeAndAfterMyRep(&before, &after, MfDefault3DView));
  EXPECT_EQ(keptBefore, before);
  EXPECT_EQ(keptAfter, after);

  Level importing(KVOUILevelManager::IRD_IMPORTPOS, true);
  // A null first output leaves the second list alone, but a null second output still costs the
  // caller the first list, which comes back null.
  EXPECT_EQ(E_FAIL, children->GetChildrenToVisualizeBeforeAndAfterMyRep(nullptr, &after, MfDefault3DView));
  EXPECT_EQ(keptAfter, after);
  EXPECT_EQ(E_FAIL, children->GetChildrenToVisualizeBeforeAndAfterMyRep(&before, nullptr, MfDefault3DView));
  EXPECT_EQ(nullptr, before);
  delete after;
  after = nullptr;

  struct Case {
    const char* what;
    bool declared, valued;
    HRESULT expected;
  };
  const Case cases[] = {{"no axis attribute", false, false, E_FAIL},
                        {"an empty axis attribute", true, false, E_FAIL},
                        {"an axis", true, true, S_OK}};
  // The cases share one solid and build on each other, so their order matters: the first needs the
  // attribute undeclared, the second declares it without a value, the third points it at Axis.1.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.declared) solid->DeclareAttribute("PositionedAxis", tk_component);
    if (c.valued) solid->SetFeatureAttr("PositionedAxis", axis);
    before = Stale();
    after = Stale();
    EXPECT_EQ(c.expected,
              children->GetChildrenToVisualizeBeforeAndAfterMyRep(&before, &after, MfDefault3DView));
    EXPECT_EQ(c.valued ? std::vector<std::string>{"Axis.1"} : std::vector<std::string>{}, Aliases(before));
    // The aliases are empty for a null list and for an empty one, so this line pins down that a
    // failure leaves null.
    EXPECT_EQ(c.valued, before != nullptr);
    EXPECT_EQ(nullptr, after);
    delete before;
    before = nullptr;
  }
}

TEST(KVOExtIGenericToolVisuChildren, ABodyShowsItsVisualisationChildrenUnlessTheNewRuleIsOn) {
  DeclareTypes();
  KVOPartBuilder b;
  KVOSpecFeature* body = b.Add(b.Part(), "KVOTestToolWithChildren", "Body.2");
  b.Sketch(body, "Sketch.1");
  b.Pad(body, "Pad.1", nullptr);
  KVOIVisuChildren_var children(Unk(body));
  ASSERT_TRUE(!!children);
  KVOListValKVOBaseUnknown_var* list = Stale();
  KVOListValKVOBaseUnknown_var* kept = list;
  KVOCallOnExit drop([&] { delete list; });
  {
    // The switch is on only inside this block; the same request succeeds below once the scope has
    // ended.
    Level newRule(KVOUILevelManager::NEW_VISUCHILDREN, true);
    EXPECT_EQ(E_FAIL, children->GetChildrenToVisualizeUnderMyRep(&list, MfDefault3DView));
    EXPECT_EQ(kept, list);
  }
  EXPECT_EQ(E_FAIL, children->GetChildrenToVisualizeUnderMyRep(nullptr, MfDefault3DView));
  EXPECT_EQ(S_OK, children->GetChildrenToVisualizeUnderMyRep(&list, MfDefault3DView));
  EXPECT_EQ((std::vector<std::string>{"Sketch.1", "Pad.1"}), Aliases(list));

  // What is no feature has no visualisation children: the caller's list goes all the same.
  KVOClassHandle<KVOObject> other(new KVOObject("KVOTestNoFeature"));
  KVOIVisuChildren_var otherChildren(other.get());
  ASSERT_TRUE(!!otherChildren);
  // The list goes in still holding Sketch.1 and Pad.1 from the successful call, so null afterwards
  // shows that this call dropped it.
  EXPECT_EQ(E_FAIL, otherChildren->GetChildrenToVisualizeUnderMyRep(&list, MfDefault3DView));
  EXPECT_EQ(nullptr, list);
}

TEST(KVOExtIGeomVisuChildren, GeometryShowsItsDisplayedDimensionStyles) {
  DeclareTypes();
  KVOPartBuilder b;
  KVOSpecFeature* point = b.Add(b.Set("GS.1", false), "KVOTestGeomWithStyles", "Point.1");
  KVOSpecFeature* shown1 = b.Add(point, "LengthParameter", "Length.1");
  KVOSpecFeature* hidden = b.Add(point, "LengthParameter", "Length.2");
  KVOSpecFeature* shown2 = b.Add(point, "AngleParameter", "Angle.1");
  b.Add(point, "GSMPoint", "Point.2");
  KVOIVisuChildren_var children(Unk(point));
  ASSERT_TRUE(!!children);
  KVOListValKVOBaseUnknown_var* list = Stale();
  KVOCallOnExit drop([&] { delete list; });

  EXPECT_EQ(E_FAIL, children->GetAggregatedConstraintsAndParameters(nullptr, MfDefault3DView));
  // No child has a Displayed value yet, so there is nothing to list, and the old list is gone all
  // the same.
  EXPECT_EQ(E_FAIL, children->GetAggregatedConstraintsAndParameters(&list, MfDefault3DView));
  EXPECT_EQ(nullptr, list);

  for (KVOSpecFeature* f : {shown1, shown2}) f->SetIntegerAttr("Displayed", 1);
  hidden->SetIntegerAttr("Displayed", 0);
  list = Stale();
  // Length.1 and Angle.1 carry 1, Length.2 carries 0 and Point.2 was given no value, which leaves
  // two names in the order the children were added.
  EXPECT_EQ(S_OK, children->GetAggregatedConstraintsAndParameters(&list, MfDefault3DView));
  EXPECT_EQ((std::vector<std::string>{"Length.1", "Angle.1"}), Aliases(list));
}

TEST(KVOWoxGeomCstRep, GeometryAppendsNoConstraintRepsOfItsOwn) {
  KVOPartBuilder b;
  KVOI3DCstVisuAppender_var appender(Unk(b.Point(b.Set("GS.1", false), "Point.1", 0, 0, 0)));
  ASSERT_TRUE(!!appender);
  // Having nothing to append counts as success, not as a failure.
  EXPECT_EQ(S_OK, appender->AppendConstraintReps());
  EXPECT_STREQ("KVOI3DCstVisuAppender", KVODictionary::InterfaceName(IID_KVOI3DCstVisuAppender));
}
