// The shared visualisation rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KVOError.h"
#include "KVOExtIGeomNotifier.h"
#include "KVOGofColorOnNodeServices.h"
#include "KVOIMechanicalProperties.h"
#include "KVOIQXNotifier.h"
#include "KVOIUpdateError.h"
#include "KVOInstantiateComponent.h"
#include "KVOMfModel.h"
#include "KVOQXServicesForVisu.h"
#include "KVOSpecFeature.h"
#include "KVOTestEnvironment.h"
#include "KVOVisuTestModel.h"
#include "KVOWoxSimulationServices.h"
#include "KVOWoxVisuManageInternal.h"
#include "KVOZOLTVisuInternalServices.h"
#include "KVOZukPartInfrastructureSettingCtrl.h"

namespace {
using Names = std::vector<std::string>;
using List = KVOListValKVOBaseUnknown_var;

// KVO lists count from 1, so the loop runs from 1 to Size() inclusive. Order is kept, so a
// comparison of two Names checks the sequence as well as the members.
Names NamesOf(const List& list) {
  Names out;
  for (int i = 1; i <= list.Size(); ++i) out.push_back(AliasOf(list[i]));
  return out;
}

// Features are appended in the order given. Scan relies on this, because the order of its full
// list is what a step is measured along.
List ListOf(std::initializer_list<KVOSpecFeature*> features) {
  List out;
  for (KVOSpecFeature* f : features) out.Append(Var(f));
  return out;
}

// Settings and switches go back to their defaults when a test ends.
struct Defaults {
  // These settings outlive a single test. Restoring them in a destructor also covers a test that
  // an ASSERT leaves early, so the next test does not start with a colour mode or a simulated
  // object it never set.
  ~Defaults() {
    KVOZukPartInfrastructureSettingCtrl::Instance()->ResetSettings();
    KVOGofColorOnNodeServices::SetColorsOnNodes(0);
    KVOWoxSimulationServices::SetSimulatedObject(NULL_var);
  }
};

// A chain of bodies consumed by boolean operations: Body.3 by Add.2 in Body.2, Body.2 by Add.1 in
// PartBody, which holds Pad.1 before Add.1 and Pocket.5 after it.
struct Chain {
  // The builder makes the features behind these pointers. Chain never deletes them, so use them
  // only while the Chain exists.
  KVOPartBuilder b;
  KVOSpecFeature *partBody, *pad1, *body2, *pad2, *add2, *body3, *pad3, *add1, *pocket5, *other, *padOther,
      *gs;
  Chain() {
    partBody = b.MainBody();
    // Pad.1 is made before Add.1 and Pocket.5 after it. Creation order gives their place in
    // PartBody, and the cases for a current feature before or after the top operation depend on
    // it.
    pad1 = b.Pad(partBody, "Pad.1", nullptr);
    body3 = b.Body("Body.3");
    pad3 = b.Pad(body3, "Pad.3", nullptr);
    body2 = b.Body("Body.2");
    pad2 = b.Pad(body2, "Pad.2", nullptr);
    // Body.3 must exist before Add.2 can take it, and Pad.2 must already be in Body.2 so that it
    // counts as a feature before the operation. Moving this line up would change what Pad.2 as
    // current feature shows.
    add2 = b.Boolean(body2, "Add", "Add.2", body3);
    add1 = b.Boolean(partBody, "Add", "Add.1", body2);
    pocket5 = b.Pocket(partBody, "Pocket.5", nullptr);
    // No boolean operation takes Body.Other, so it is a top of its own, next to PartBody.
    other = b.Body("Body.Other");
    padOther = b.Pad(other, "Pad.Other", nullptr);
    gs = b.Set("GS.1", false);
  }
};
}  // namespace

// The climb goes from an object to what holds it and, from a body, to the operation that consumes
// it. The list starts with the object itself and ends at the top body.
TEST(KVOZOLTVisuInternalServices, TreeHierarchyClimbsBodiesAndTheirOperations) {
  Chain c;
  EXPECT_EQ((Names{"Body.3", "Add.2", "Body.2", "Add.1", "PartBody"}),
            NamesOf(KVOZOLTVisuInternalServices::GetTreeHierarchy(KVOISpecObject_var(Unk(c.body3)))));
  // Starting from Pad.2 the climb enters Body.2 and goes on to Add.1. Add.2 is missing because it
  // is a neighbour of Pad.2 in the same body, not something above it.
  EXPECT_EQ((Names{"Pad.2", "Body.2", "Add.1", "PartBody"}),
            NamesOf(KVOZOLTVisuInternalServices::GetTreeHierarchy(KVOISpecObject_var(Unk(c.pad2)))));
  EXPECT_EQ((Names{"Body.Other"}),
            NamesOf(KVOZOLTVisuInternalServices::GetTreeHierarchy(KVOISpecObject_var(Unk(c.other)))));
  // A null object gives an empty list, not an error, so callers can loop over the result directly.
  EXPECT_EQ(0, KVOZOLTVisuInternalServices::GetTreeHierarchy(NULL_var).Size());
}

// The question is the same in each case: what shows Body.3? Only the current feature changes. The
// answer climbs the chain past an operation only if the current feature is not before it. With
// Pad.2 current, Add.2 is still to come and Body.3 shows itself; with Pad.1 current, Add.1 is
// still to come and the climb stops at Body.2.
TEST(KVOZOLTVisuInternalServices, ToolForBooleanFollowsTheCurrentFeature) {
  Chain c;
  struct Case {
    const char* name;
    KVOSpecFeature* current;
    // Alias of the body expected to show Body.3, which is Body.3 itself while it has not been
    // consumed yet.
    const char* shown;
  };
  const Case cases[] = {
      {"the body itself", c.body3, "Body.3"},
      {"a feature inside the body", c.pad3, "Body.3"},
      {"the operation consuming it: the body holding the operation", c.add2, "Body.2"},
      {"a body of the chain", c.body2, "Body.2"},
      {"a feature of that body before the operation", c.pad2, "Body.3"},
      {"the operation below the top", c.add1, "PartBody"},
      {"the top body", c.partBody, "PartBody"},
      {"a feature of the top before the top operation", c.pad1, "Body.2"},
      {"a feature of the top after the top operation", c.pocket5, "PartBody"},
      {"a feature under another top", c.padOther, "PartBody"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // The table sets its own current feature on each pass, so the cases can be reordered or
    // extended without affecting one another.
    c.b.SetCurrent(k.current);
    EXPECT_EQ(k.shown, AliasOf(KVOZOLTVisuInternalServices::GetToolForBoolean(Var(c.body3), 0)));
  }
}

TEST(KVOZOLTVisuInternalServices, ToolForBooleanShowsTheBodyItselfOutsideAChain) {
  Defaults defaults;
  Chain c;
  c.b.SetCurrent(c.add2);
  KVOSpecFeature* body = c.b.Body("Body.Y");
  // Add.Top sits directly under the part and in no body. The hierarchy of Body.Y is therefore just
  // Body.Y and Add.Top, with no body above the operation that could show the result, and Body.Y
  // has to stand for itself.
  KVOSpecFeature* topOperation = c.b.Add(c.b.Part(), "Add", "Add.Top");
  ASSERT_EQ(S_OK, KVOMfModel::SetOperatedBody(topOperation, body));
  EXPECT_EQ("Body.Other", AliasOf(KVOZOLTVisuInternalServices::GetToolForBoolean(Var(c.other), 0)));
  // A set that is no body is handed back unchanged. GetVisuPosition tells the two apart: there the
  // same set has no position.
  EXPECT_EQ("GS.1", AliasOf(KVOZOLTVisuInternalServices::GetToolForBoolean(Var(c.gs), 0)));
  EXPECT_EQ("Body.Y", AliasOf(KVOZOLTVisuInternalServices::GetToolForBoolean(Var(body), 0)));  // chain of two
  EXPECT_TRUE(!KVOZOLTVisuInternalServices::GetToolForBoolean(NULL_var, 0));

  // The simulated object stands for the current feature when asked.
  KVOWoxSimulationServices::SetSimulatedObject(Var(c.add1));
  // The current feature is still Add.2, which alone would give Body.2. With the last argument 1
  // the simulated Add.1 is used in its place, and the climb reaches PartBody.
  EXPECT_EQ("PartBody", AliasOf(KVOZOLTVisuInternalServices::GetToolForBoolean(Var(c.body3), 1)));
  // With 0 the simulated object is ignored even though it is still set, and Add.2 decides again.
  EXPECT_EQ("Body.2", AliasOf(KVOZOLTVisuInternalServices::GetToolForBoolean(Var(c.body3), 0)));

  // A deactivated operation that the modeler still shows leaves its body on its own.
  ASSERT_EQ(S_OK, KVOMfModel::SetActivity(c.add2, false));
  // The current feature is still Add.2 and the call is the one that gave Body.2 just before. Only
  // the activity of the operation has changed, so the climb no longer passes it.
  EXPECT_EQ("Body.3", AliasOf(KVOZOLTVisuInternalServices::GetToolForBoolean(Var(c.body3), 0)));
}

// The position restates the answer of GetToolForBoolean for a body: shown by other when another
// body comes back, shown itself when the same body does. With Add.2 current, Body.3 is shown by
// Body.2; with Pad.3 current it shows itself.
TEST(KVOZOLTVisuInternalServices, VisuPositionFollowsTheToolForBoolean) {
  Chain c;
  c.b.SetCurrent(c.add2);
  EXPECT_EQ(KVOWoxVisuShownByOther, KVOZOLTVisuInternalServices::GetVisuPosition(Unk(c.body3)));
  c.b.SetCurrent(c.pad3);
  EXPECT_EQ(KVOWoxVisuShownItself, KVOZOLTVisuInternalServices::GetVisuPosition(Unk(c.body3)));
  EXPECT_EQ(KVOWoxVisuShownItself, KVOZOLTVisuInternalServices::GetVisuPosition(Unk(c.other)));
  // Objects that are no body, and null, have no position at all, which differs from being shown by
  // themselves.
  EXPECT_EQ(KVOWoxVisuNoPosition, KVOZOLTVisuInternalServices::GetVisuPosition(Unk(c.gs)));
  EXPECT_EQ(KVOWoxVisuNoPosition, KVOZOLTVisuInternalServices::GetVisuPosition(nullptr));
}

TEST(KVOZOLTVisuInternalServices, InternalToolsByExactTypeAndFunctionalColourMode) {
  Defaults defaults;
  KVOPartBuilder b;
  struct Case {
    const char* type;
    // The expected answers with the colour mode off and on. They are equal in each row, since the
    // mode must not matter for these types.
    bool internal, internalInColourMode;
  };
  // A functional specification outside colour mode: the read-once switch decides (below).
  const Case cases[] = {
      {"ShmTool", true, true},
      {"SHM_NewGenTool", true, true},
      {"GenerativeTool", true, true},
      {"MechanicalTool", false, false},
      {"FunctionalSolidToConnect", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    KVOBaseUnknown_var tool = Var(b.Add(b.Part(), c.type, c.type));
    // The same tool is asked twice, first with the mode off and then on, so a difference could
    // only come from the mode.
    KVOGofColorOnNodeServices::SetColorsOnNodes(0);
    EXPECT_EQ(c.internal, KVOZOLTVisuInternalServices::IsInternal(tool));
    KVOGofColorOnNodeServices::SetColorsOnNodes(1);
    EXPECT_EQ(c.internalInColourMode, KVOZOLTVisuInternalServices::IsInternal(tool));
  }
  // The last pass of the loop left the colour mode at 1, and this check needs that: in colour mode
  // a functional specification is internal whatever the switch says.
  KVOBaseUnknown_var functional = Var(b.Add(b.Part(), "FunctionalSpecification", "Functional"));
  EXPECT_TRUE(KVOZOLTVisuInternalServices::IsInternal(functional));
  EXPECT_FALSE(KVOZOLTVisuInternalServices::IsInternal(NULL_var));
}

// Outside colour mode, "FM_COLOR_ACTIVATED" decides; it is read once per process.
TEST(KVOZOLTVisuInternalServices, TheFunctionalColourSwitchMakesFunctionalSpecificationsInternal) {
  // The callback builds its own part and turns the colour mode off first. With the mode on, the
  // answer would be true anyway and would say nothing about the switch.
  KVOExpectReadOncePerProcess("FM_COLOR_ACTIVATED", [] {
    KVOPartBuilder b;
    KVOGofColorOnNodeServices::SetColorsOnNodes(0);
    return KVOZOLTVisuInternalServices::IsInternal(
        Var(b.Add(b.Part(), "FunctionalSpecification", "Functional")));
  });
}

TEST(KVOZOLTVisuInternalServices, GraphicPropertiesWaitWhileTheModeIsRebuild) {
  // The mode is set through the instance here and put back through the static call below. Reading
  // it from the instance afterwards shows that both work on the same state.
  KVOWoxVisuManageInternal* it = KVOWoxVisuManageInternal::GetIt();
  EXPECT_TRUE(KVOZOLTVisuInternalServices::SynchronizeGraphicProperties());
  it->SetVisuMode(KVOWoxVisuManage::Rebuild);
  EXPECT_FALSE(KVOZOLTVisuInternalServices::SynchronizeGraphicProperties());
  // Going back to Normal is also the cleanup. A mode left at Rebuild would hold back graphic
  // properties in the tests that follow.
  KVOWoxVisuManage::SetVisuMode(KVOWoxVisuManage::Normal);
  EXPECT_EQ(KVOWoxVisuManage::Normal, it->GetVisuMode());
  EXPECT_TRUE(KVOZOLTVisuInternalServices::SynchronizeGraphicProperties());
}

TEST(KVOZOLTVisuInternalServices, ElementForNoShowWithModesZeroAndOne) {
  KVOVisuTestModel m;
  KVOSpecFeature* bodySketch = m.b.Sketch(m.body2, "Sketch.InBody2");
  KVOSpecFeature* pointSketch = m.b.Sketch(m.gsPoint, "Sketch.OnPoint");
  KVOSpecFeature* padSketch = m.b.Sketch(m.pad1, "Sketch.OnPad");
  // Pocket.Last is made at the end of PartBody and then set as current, so the part stands after
  // the operation that consumes Body.2. Mode 1 answers with this pocket for the sketch in that
  // body.
  KVOSpecFeature* last = m.b.Pocket(m.partBody, "Pocket.Last", nullptr);
  m.b.SetCurrent(last);
  KVOSpecFeature* parameter = m.b.Parameter("Length.1", 3.0);
  struct Case {
    const char* name;
    KVOSpecFeature* object;
    // Aliases expected with mode 0 and mode 1. They differ only for the sketch in the consumed
    // body, where mode 0 keeps to the sketch itself.
    const char* mode0;
    const char* mode1;
  };
  const Case cases[] = {
      {"a shape governs itself", m.pad1, "Pad.1", "Pad.1"},
      {"geometry under geometry: a shape governs itself", m.pointOnPoint, "Point.OnPoint", "Point.OnPoint"},
      {"shown under geometry: that geometry", pointSketch, "Point.GS", "Point.GS"},
      {"shown under a shape feature: that feature", padSketch, "Pad.1", "Pad.1"},
      {"in a consumed body: mode 1 takes what the showing body hides", bodySketch, "Sketch.InBody2",
       "Pocket.Last"},
      {"no 3D behaviour", parameter, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.mode0, AliasOf(KVOZOLTVisuInternalServices::GetElementForNoShow(Unk(c.object), 0)));
    EXPECT_EQ(c.mode1, AliasOf(KVOZOLTVisuInternalServices::GetElementForNoShow(Unk(c.object), 1)));
  }
  EXPECT_TRUE(!KVOZOLTVisuInternalServices::GetElementForNoShow(nullptr, 1));
}

TEST(KVOZOLTVisuInternalServices, UnresolvedFeatures) {
  KVOPartBuilder b;
  KVOSpecFeature* sketch = b.Sketch(b.MainBody(), "Sketch.1");
  KVOSpecFeature* pad = b.Pad(b.MainBody(), "Pad.1", sketch);
  KVOSpecFeature* failed = b.Pad(b.MainBody(), "Pad.2", nullptr);
  KVOSpecFeature* failedInactive = b.Pocket(b.MainBody(), "Pocket.1", nullptr);
  KVOClassHandle<KVOError> error(new KVOError(KVOUnicodeString("no result")));
  error->Flush();  // the handle keeps the error, not its maker
  // An ASSERT in this lambda returns from the lambda only. If setting the error fails, the test is
  // marked as failed but still runs the checks below.
  auto fail = [&](KVOSpecFeature* f) {
    ASSERT_EQ(S_OK, KVOIUpdateError_var(Unk(f))->SetUpdateError(error.get()));
  };
  fail(failed);
  fail(failedInactive);
  // The pocket keeps its error and is deactivated on top of that. The pair of failed features
  // shows that inactivity wins: an inactive feature does not count as unresolved, even with an
  // error.
  ASSERT_EQ(S_OK, KVOMfModel::SetActivity(failedInactive, false));
  auto unresolved = [](KVOSpecFeature* f) {
    return KVOZOLTVisuInternalServices::IsUnresolved(static_cast<KVOISpecObject*>(f));
  };
  // This has to be asked before the sketch fails. Pad.1 uses Sketch.1, and the same question gives
  // true further down.
  EXPECT_FALSE(unresolved(pad));
  EXPECT_TRUE(unresolved(failed));
  EXPECT_FALSE(unresolved(failedInactive));
  // A shape feature is unresolved as soon as a feature it uses failed.
  fail(sketch);
  // Pad.1 carries no error of its own; the one on Sketch.1 is enough.
  EXPECT_TRUE(unresolved(pad));
  EXPECT_FALSE(KVOZOLTVisuInternalServices::IsUnresolved(nullptr));
}

TEST(KVOZOLTVisuInternalServices, RepresentedObjectAndFirstVisibleFeature) {
  KVOVisuTestModel m;
  KVOSpecFeature* functional = m.b.Add(m.gsPoint, "FunctionalSpecification", "Functional.1");
  // Functional.2 hangs directly under the part, with no geometry above it to stand for, so it
  // represents itself. Functional.1, under a point, represents that point.
  KVOSpecFeature* lonely = m.b.Add(m.part, "FunctionalSpecification", "Functional.2");
  EXPECT_EQ("Point.GS", AliasOf(KVOZOLTVisuInternalServices::GetRepresentedObject(Var(functional))));
  // A shape feature is 3D geometry: a functional specification below it stands for it.
  KVOSpecFeature* onPad = m.b.Add(m.pad1, "FunctionalSpecification", "Functional.3");
  EXPECT_EQ("Pad.1", AliasOf(KVOZOLTVisuInternalServices::GetRepresentedObject(Var(onPad))));
  EXPECT_EQ("Functional.2", AliasOf(KVOZOLTVisuInternalServices::GetRepresentedObject(Var(lonely))));
  EXPECT_EQ("Pad.1", AliasOf(KVOZOLTVisuInternalServices::GetRepresentedObject(Var(m.pad1))));
  // A solid stands for its master feature, another feature for its first visible feature.
  KVOSpecFeature* mastered = m.b.Add(m.partBody, "Solid", "Solid.Mastered");
  // The Master attribute makes the difference between the two solids: with it the answer is Pad.1,
  // while Solid.1 below answers itself.
  mastered->SetFeatureAttr("Master", m.pad1);
  EXPECT_EQ("Pad.1", AliasOf(KVOZOLTVisuInternalServices::GetFirstVisibleFeature(Unk(mastered))));
  EXPECT_EQ("Solid.1", AliasOf(KVOZOLTVisuInternalServices::GetFirstVisibleFeature(Unk(m.solid))));
  EXPECT_EQ("Point.GS", AliasOf(KVOZOLTVisuInternalServices::GetFirstVisibleFeature(Unk(m.gsPoint))));
  EXPECT_TRUE(!KVOZOLTVisuInternalServices::GetFirstVisibleFeature(nullptr));
}

namespace {
// The state belongs to the concrete notifier class, not to the interface, hence the cast of the
// implementation object. The function returns void because ASSERT needs that, and it leaves before
// a null notifier would be used. The calling test continues after such a failure.
void SetUnderConstruction(KVOSpecFeature* geometry, int state) {
  KVOIQXNotifier_var notifier(Unk(geometry));
  auto* geom = notifier ? dynamic_cast<KVOExtIGeomNotifier*>(notifier->GetImpl(1)) : nullptr;
  ASSERT_NE(nullptr, geom);
  geom->SetUnderConstruction(state);
}
}  // namespace

TEST(KVOZOLTVisuInternalServices, ShapesUnderConstructionAndWhatIsShownUnderThem) {
  KVOVisuTestModel m;
  KVOSpecFeature* sketch = m.b.Sketch(m.gsPoint, "Sketch.OnPoint");
  auto under = [](KVOSpecFeature* f) {
    return KVOZOLTVisuInternalServices::IsShapeUnderConstruction(Unk(f));
  };
  // Both are asked before any state is set, so the later true answers come from the state and not
  // from the model.
  EXPECT_FALSE(under(m.gsPoint));
  EXPECT_FALSE(under(sketch));
  SetUnderConstruction(m.gsPoint, 1);
  EXPECT_TRUE(under(m.gsPoint));
  // Shown under the geometry being built, a shape.
  EXPECT_TRUE(under(sketch));
  // Construction of Point.GS says nothing about Pad.1: the state counts for one geometry and what
  // is shown under it.
  EXPECT_FALSE(under(m.pad1));
  // A shape feature is built as other geometry is, and what it shows is under construction with it.
  KVOSpecFeature* padSketch = m.b.Sketch(m.pad1, "Sketch.OnPad");
  SetUnderConstruction(m.pad1, 1);
  EXPECT_TRUE(under(m.pad1));
  EXPECT_TRUE(under(padSketch));
  // Only Pad.1 goes back to 0. Its sketch follows at once, so the answer is worked out from the
  // geometry above it at the time of the call.
  SetUnderConstruction(m.pad1, 0);
  EXPECT_FALSE(under(padSketch));
  // Once a change was reported while it was built, the state is no longer 1.
  SetUnderConstruction(m.gsPoint, 2);
  // Only the value 1 counts as under construction. A non-zero test would wrongly accept 2 here.
  EXPECT_FALSE(under(m.gsPoint));
  EXPECT_FALSE(under(sketch));
  EXPECT_FALSE(KVOZOLTVisuInternalServices::IsShapeUnderConstruction(nullptr));
}

namespace {
// Stands in as the creator of the setting controller and makes none, which gives the test below a
// session without a controller.
KVOBaseUnknown* NoController() {
  return nullptr;
}
}  // namespace

// The father is the set the element would be shown in, and it is judged against the current set,
// Body.2. The element matters only for the solid setting under the same top, where a solid is
// refused and other geometry accepted.
TEST(KVOZOLTVisuInternalServices, DisplaySettingsDecideWhatABodyShows) {
  Defaults defaults;
  Chain c;
  // GS.InTop lies in PartBody, the top that Body.2 ends in through Add.1. It shares its top with
  // the current set without being that set, which the two cases under the same top need.
  KVOSpecFeature* inTop = c.b.Set("GS.InTop", false, c.partBody);
  KVOSpecFeature* point = c.b.Point(c.gs, "Point.1", 0, 0, 0);
  // Making Pad.2 current makes Body.2 the current set.
  c.b.SetCurrent(c.pad2);
  KVOZukPartInfrastructureSettingCtrl* settings = KVOZukPartInfrastructureSettingCtrl::Instance();
  struct Case {
    const char* name;
    bool onlyBody, onlySolid;
    KVOSpecFeature* father;
    KVOSpecFeature* element;
    bool shown;
    // The service writes 1 for a solid and 0 for other geometry, but only when it gets as far as
    // looking. Starting from -1 separates an untouched value from a written 0.
    short solid;  // -1: left as it was
  };
  const Case cases[] = {
      {"both settings off", false, false, c.gs, c.pad1, true, -1},
      {"only body: the current set", true, false, c.body2, c.pad1, true, -1},
      {"only body: a set above the current one", true, false, c.partBody, c.pad1, false, -1},
      {"only body: another top set", true, false, c.gs, point, false, -1},
      {"only solid: another top set", false, true, c.gs, point, false, -1},
      {"only solid: a solid under the same top", false, true, inTop, c.pad1, false, 1},
      {"only solid: geometry under the same top", false, true, inTop, point, true, 0},
      {"only solid: the current set", false, true, c.body2, c.pad1, true, -1},
      {"only solid: no father", false, true, nullptr, point, false, -1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // Both modes are written on each pass, so no case inherits a setting from the one before.
    settings->SetOnlyCurrentBodyMode(k.onlyBody ? 1 : 0);
    settings->SetOnlyCurrentSolidMode(k.onlySolid ? 1 : 0);
    short solid = -1;
    EXPECT_EQ(k.shown, KVOZOLTVisuInternalServices::CheckVisuOptionsBeforeAppending(Var(k.father),
                                                                                    Unk(k.element), solid));
    EXPECT_EQ(k.solid, solid);
  }

  // Without a controller every element may be shown.
  settings->SetOnlyCurrentBodyMode(1);
  ASSERT_TRUE(SUCCEEDED(KVORegisterComponentClass("KVOZukPartInfrastructureSettingCtrl", &NoController)));
  short solid = -1;
  // The same set and point were refused in the table with only the body mode on. Being accepted
  // now can only come from the missing controller, and the solid argument is not checked here.
  EXPECT_TRUE(KVOZOLTVisuInternalServices::CheckVisuOptionsBeforeAppending(Var(c.gs), Unk(point), solid));
  ASSERT_EQ(S_OK, KVOUnregisterComponentClass("KVOZukPartInfrastructureSettingCtrl", &NoController));
  // The refusal is back once the empty creator is unregistered. This must happen before the test
  // ends, because Defaults calls through the controller's Instance() in its destructor.
  EXPECT_FALSE(KVOZOLTVisuInternalServices::CheckVisuOptionsBeforeAppending(Var(c.gs), Unk(point), solid));
}

namespace {
// A body scanned step by step: Pocket.1 reshapes Pad.1, Pocket.3 reshapes the deactivated Pocket.2.
struct Scan {
  KVOPartBuilder b;
  KVOSpecFeature *sketch1, *pad1, *sketch2, *pocket1, *body, *set, *parameter, *shownParameter, *pocket2,
      *pocket3;
  List all;
  // The features are made in the same order as they stand in the full list, so a later one in the
  // list is also a later one in the body. Keep the two in step when adding a feature.
  Scan() {
    KVOSpecFeature* main = b.MainBody();
    sketch1 = b.Sketch(main, "Sketch.1");
    pad1 = b.Pad(main, "Pad.1", sketch1);
    sketch2 = b.Sketch(main, "Sketch.2");
    pocket1 = b.Pocket(main, "Pocket.1", sketch2);
    body = b.Add(main, "MechanicalTool", "Body.In");
    set = b.Set("Set.In", false, main);
    parameter = b.Parameter("Hidden.1", 1.0);
    shownParameter = b.Parameter("Shown.1", 2.0);
    KVOMfModel::SetParameterDisplay(shownParameter, true);
    pocket2 = b.Pocket(main, "Pocket.2", nullptr);
    // Pocket.2 is deactivated before Pocket.3 is made. A scan neither shows it nor lets it replace
    // Pocket.1.
    KVOMfModel::SetActivity(pocket2, false);
    pocket3 = b.Pocket(main, "Pocket.3", nullptr);
    all = ListOf({sketch1, pad1, sketch2, pocket1, body, set, parameter, shownParameter, pocket2, pocket3});
  }
  // The visible list is passed by address and rewritten by the service, so calls in a row continue
  // from one another. The added and removed names are filled in even when the call fails, which
  // lets a test check that a refused step reports nothing.
  HRESULT Step(List& visible, KVOSpecFeature* step, Names& added, Names& removed, int flag = 1) {
    List add, remove;
    HRESULT hr = KVOZOLTVisuInternalServices::GetFeaturesToAddAndRemoveForVisualization(&visible, add, remove,
                                                                                        all, Var(step), flag);
    added = NamesOf(add);
    removed = NamesOf(remove);
    return hr;
  }
};
}  // namespace

TEST(KVOZOLTVisuInternalServices, StepsForwardAndBackAddAndRemoveFeatures) {
  Defaults defaults;
  Scan s;
  KVOZukPartInfrastructureSettingCtrl::Instance()->WriteSetting("ParametersInGeometry", 1);
  Names added, removed;
  List visible = ListOf({s.pad1, s.sketch1});  // any order: the full list gives it

  // Pad.1 is already the last visible feature, so nothing is added or removed. The step still
  // sorts the list into the order of the full one.
  EXPECT_EQ(S_OK, s.Step(visible, s.pad1, added, removed));
  EXPECT_EQ((Names{}), added);
  EXPECT_EQ((Names{}), removed);
  EXPECT_EQ((Names{"Sketch.1", "Pad.1"}), NamesOf(visible));

  // Pocket.1 reshapes Pad.1, so Pad.1 gives way to it. Both sketches stay visible, although the
  // pad and the pocket use them.
  EXPECT_EQ(S_OK, s.Step(visible, s.pocket1, added, removed));
  EXPECT_EQ((Names{"Sketch.2", "Pocket.1"}), added);
  EXPECT_EQ((Names{"Pad.1"}), removed);
  EXPECT_EQ((Names{"Sketch.1", "Sketch.2", "Pocket.1"}), NamesOf(visible));

  // Over a body (added), a set (skipped), a hidden and a shown parameter, a deactivated feature.
  EXPECT_EQ(S_OK, s.Step(visible, s.pocket3, added, removed));
  // Pocket.3 follows the inactive Pocket.2, which was never visible, so there is nothing to remove
  // and Pocket.1 stays.
  EXPECT_EQ((Names{"Body.In", "Shown.1", "Pocket.3"}), added);
  EXPECT_EQ((Names{}), removed);

  EXPECT_EQ(S_OK, s.Step(visible, s.pocket1, added, removed));
  EXPECT_EQ((Names{}), added);
  // Going back takes out just what the forward step put in, and the list is again what it was at
  // Pocket.1.
  EXPECT_EQ((Names{"Body.In", "Shown.1", "Pocket.3"}), removed);
  EXPECT_EQ((Names{"Sketch.1", "Sketch.2", "Pocket.1"}), NamesOf(visible));

  // Back to the start restores the input the later features consumed.
  EXPECT_EQ(S_OK, s.Step(visible, s.pad1, added, removed));
  EXPECT_EQ((Names{"Pad.1"}), added);
  EXPECT_EQ((Names{"Sketch.2", "Pocket.1"}), removed);
  EXPECT_EQ((Names{"Sketch.1", "Pad.1"}), NamesOf(visible));

  // Annotations are shown only with a non-zero flag.
  KVOSpecFeature* note = s.b.Add(s.b.MainBody(), "GraphicalAnnotation", "Note.1");
  s.all.Append(Var(note));
  for (int flag : {0, 1}) {
    SCOPED_TRACE(flag);
    // The list is rebuilt on each pass because the step before has rewritten it. It ends at
    // Pocket.3, the neighbour of the note in the full list, so the note is the only candidate.
    visible = ListOf({s.sketch2, s.pocket3});
    EXPECT_EQ(S_OK, s.Step(visible, note, added, removed, flag));
    EXPECT_EQ(flag ? Names{"Note.1"} : Names{}, added);
  }

  // Without the parameter display, the flag alone does not filter parameters.
  KVOZukPartInfrastructureSettingCtrl::Instance()->WriteSetting("ParametersInGeometry", 0);
  visible = ListOf({s.sketch2, s.pocket1});
  EXPECT_EQ(S_OK, s.Step(visible, s.pocket2, added, removed));
  // Hidden.1 now comes in along with Shown.1, though the flag is still 1. Set.In is skipped as
  // before, and Pocket.2 is the step but is not added, being inactive.
  EXPECT_EQ((Names{"Body.In", "Hidden.1", "Shown.1"}), added);
}

TEST(KVOZOLTVisuInternalServices, ARoundTripGivesTheVisibleSetBack) {
  Scan s;
  Names added, removed;
  List visible = ListOf({s.sketch1, s.pad1});
  // The path goes forward, back, forward and back. It crosses Pocket.1 four times, so Pad.1 is
  // taken out and restored twice. Each step starts from the list the last one left, hence the
  // ASSERT: after a refused step the rest would mean nothing.
  for (KVOSpecFeature* step : {s.pocket3, s.sketch2, s.pocket2, s.pad1})
    ASSERT_EQ(S_OK, s.Step(visible, step, added, removed));
  EXPECT_EQ((Names{"Sketch.1", "Pad.1"}), NamesOf(visible));
}

TEST(KVOZOLTVisuInternalServices, RefusedStepsLeaveTheVisibleListAsItWas) {
  Defaults defaults;
  Scan s;
  KVOPartBuilder elsewhere;
  // This pad belongs to another part and is not in the full list. It serves as a visible feature
  // to be left alone and as a step that cannot be reached.
  KVOSpecFeature* foreign = elsewhere.Pad(elsewhere.MainBody(), "Pad.Elsewhere", nullptr);
  struct Case {
    const char* name;
    // Two of the lists are out of scan order on purpose, with the foreign pad in the middle. A
    // refusal that had already sorted the list would show up in the comparison.
    std::vector<KVOSpecFeature*> visible;
    KVOSpecFeature* step;
    bool futureGeometry;
    HRESULT result;
  };
  const Case cases[] = {
      {"no step", {s.pad1}, nullptr, false, E_INVALIDARG},
      {"nothing visible of the body", {foreign}, s.pad1, false, E_INVALIDARG},
      {"a step outside the body", {s.pocket1, foreign, s.sketch1}, foreign, false, E_INVALIDARG},
      {"future geometry shown", {s.pocket1, foreign, s.sketch1}, s.pad1, true, E_FAIL},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KVOZukPartInfrastructureSettingCtrl::Instance()->SetFutureGeometryMode(c.futureGeometry ? 1 : 0);
    List visible;
    for (KVOSpecFeature* f : c.visible) visible.Append(Var(f));
    const Names before = NamesOf(visible);
    // The names are filled beforehand, so the empty results below cannot be left over from the
    // declaration.
    Names added{"x"}, removed{"x"};
    EXPECT_EQ(c.result, s.Step(visible, c.step, added, removed));
    EXPECT_EQ(before, NamesOf(visible));
    EXPECT_TRUE(added.empty());
    EXPECT_TRUE(removed.empty());
  }
  List add, remove;
  // Step always passes the address of a list, so a missing list has to be tested by calling the
  // service directly.
  EXPECT_EQ(E_INVALIDARG, KVOZOLTVisuInternalServices::GetFeaturesToAddAndRemoveForVisualization(
                              nullptr, add, remove, s.all, Var(s.pad1), 0));
}

TEST(KVOZOLTVisuInternalServices, OwnersOfVisPropertiesAndSecondaryOutputs) {
  Chain c;
  auto search = [](KVOSpecFeature* f) {
    return KVOZOLTVisuInternalServices::SearchOwnerForVisProperties(static_cast<KVOISpecObject*>(f));
  };
  // Propagation from the root body is on in the stand-in: every feature looks for an owner.
  EXPECT_TRUE(search(c.pad1));
  // Null has no owner to look for, even while propagation is on.
  EXPECT_FALSE(search(nullptr));
  // Without it, only 3D geometry (shape features and boolean operations among it) and operated bodies.
  struct PropagationOff {
    PropagationOff() { KVOQXServicesForVisu::SetPropagationFromRootBody(0); }
    ~PropagationOff() { KVOQXServicesForVisu::SetPropagationFromRootBody(1); }
  } off;
  KVOSpecFeature* point = c.b.Point(c.gs, "Point.1", 0, 0, 0);
  KVOSpecFeature* sketch = c.b.Sketch(c.partBody, "Sketch.1");
  // Body.2 and PartBody are both bodies, yet only Body.2 looks for an owner, because Add.1
  // operates on it and nothing operates on PartBody.
  const std::pair<KVOSpecFeature*, bool> owners[] = {{c.pad1, true},  {c.add1, true},      {point, true},
                                                     {c.body2, true}, {c.partBody, false}, {c.gs, false},
                                                     {sketch, false}};
  for (const auto& [feature, searched] : owners) {
    SCOPED_TRACE(feature->GetAlias().str());
    EXPECT_EQ(searched, search(feature));
  }
  EXPECT_EQ(E_FAIL, KVOZOLTVisuInternalServices::CheckValidityForSecondaryOutput(NULL_var, 0));
  EXPECT_EQ(S_OK, KVOZOLTVisuInternalServices::CheckValidityForSecondaryOutput(Var(c.pad1), 7));
}
