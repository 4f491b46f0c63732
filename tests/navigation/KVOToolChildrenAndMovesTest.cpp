// What bodies and sets list in the tree (the constraints group first while constraints are shown,
// following the setting live, what stays hidden) and moves through the tree: the part's refusals and
// their message, moves by position with one update, ordered sets through the modeler's reorder object,
// and positions the moves refuse.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "KVOCallOnExit.h"
#include "KVOCallbackManager.h"
#include "KVOEnv.h"
#include "KVOExecLogRecord.h"
#include "KVOGraphNode.h"
#include "KVOIExecLogEnv.h"
#include "KVOIMechanicalVisu.h"
#include "KVOINavigateObject.h"
#include "KVOINavigateObjectMove.h"
#include "KVOInteractiveApplication.h"
#include "KVOMechToolNavigObject.h"
#include "KVONavigController.h"
#include "KVONavigationTestTree.h"
#include "KVOPartBuilder.h"
#include "KVOTestEnvironment.h"
#include "KVOZukPartInfrastructureSettingCtrl.h"

using Labels = std::vector<std::string>;

namespace {
// ASSERT_EQ can be used only in a function returning void, and its failure leaves this function
// alone: the calling test goes on. The controller is a single instance, so a setting stays turned
// until someone turns it back.
void Turn(const char* setting, bool on) {
  ASSERT_EQ(S_OK, KVOZukPartInfrastructureSettingCtrl::Instance()->WriteSetting(setting, on ? 1 : 0));
}

// The builder and the sketch are initialised in their order of declaration before the
// constructor's body runs, so the pad, the constraint and the pocket can use them. The constraint
// is created between the two features on purpose: its place in the model must not show in the
// body's list.
struct Body {
  Body() {
    pad = b.Pad(b.MainBody(), "Pad.1", sketch);
    b.Constraint(b.MainBody(), "Distance.1", sketch, pad, false);
    pocket = b.Pocket(b.MainBody(), "Pocket.1", sketch);
  }
  // Runs before the members are destroyed, so the part still exists when the setting goes back to
  // off. Without it the next test would start with constraints shown.
  ~Body() { Turn("ConstraintsNodeInTree", false); }
  KVOPartBuilder b;
  KVOSpecFeature* sketch = b.Sketch(b.MainBody(), "Sketch.1");
  KVOSpecFeature *pad, *pocket;
};
}  // namespace

// The constraint itself does not appear among the body's children in either state; with the
// setting on, the group stands in first place and the order of the features is unchanged.
TEST(KVOToolChildren, ABodyListsItsConstraintsGroupFirstOnlyWhileConstraintsAreShown) {
  Body p;
  EXPECT_EQ((Labels{"Sketch.1", "Pad.1", "Pocket.1"}), KVONavigationTestChildren(U(p.b.MainBody())));
  Turn("ConstraintsNodeInTree", true);
  EXPECT_EQ((Labels{"Constraints", "Sketch.1", "Pad.1", "Pocket.1"}),
            KVONavigationTestChildren(U(p.b.MainBody())));
}

// Distance.1 is left out because of its kind, Body.2 because of its state: it is listed until its
// VisuOnOff becomes 0. The set shows that listing works the same way for a tool that is not a
// body.
TEST(KVOToolChildren, HiddenKindsAndBodiesSwitchedOffAreNotListed) {
  Body p;
  KVOSpecFeature* nested = p.b.Add(p.b.MainBody(), "MechanicalTool", "Body.2");
  KVOSpecFeature* set = p.b.Set("Geometrical Set.1", false);
  p.b.Point(set, "Point.1", 0, 0, 0);
  EXPECT_EQ((Labels{"Sketch.1", "Pad.1", "Pocket.1", "Body.2"}),
            KVONavigationTestChildren(U(p.b.MainBody())));
  ASSERT_EQ(S_OK, nested->SetIntegerAttr("VisuOnOff", 0));
  EXPECT_EQ((Labels{"Sketch.1", "Pad.1", "Pocket.1"}), KVONavigationTestChildren(U(p.b.MainBody())));
  EXPECT_EQ((Labels{"Point.1"}), KVONavigationTestChildren(U(set)));
}

TEST(KVOToolChildren, TurningTheConstraintsSettingRefillsTheGroupAndUpdatesTheDisplayOnce) {
  // Declared before the part so that it outlives it: the destructor of Body turns the setting once
  // more, and the application has to be there still.
  KVOInteractiveApplication app;
  Body p;
  // The children are listed once before any setting turns, and the list is kept to the end of the
  // test, so the change reaches a body that has already been shown.
  std::unique_ptr<KVOListValKVOBaseUnknown_var> first(
      KVOINavigateObject_var(U(p.b.MainBody()))->GetChildren());
  ASSERT_TRUE(first);
  // Turning an unrelated setting on and off must not update the display; otherwise the count of 1
  // below would say nothing about the constraints setting.
  Turn("ParametersNodeInTree", true);
  Turn("ParametersNodeInTree", false);
  EXPECT_EQ(0, app.GetDisplayCount()) << "another setting";
  Turn("ConstraintsNodeInTree", true);
  EXPECT_EQ(1, app.GetDisplayCount());
  std::unique_ptr<KVOListValKVOBaseUnknown_var> shown(
      KVOINavigateObject_var(U(p.b.MainBody()))->GetChildren());
  EXPECT_EQ((Labels{"Constraints", "Sketch.1", "Pad.1", "Pocket.1"}), KVONavigationTestLabels(shown.get()));
  EXPECT_EQ((Labels{"Distance.1"}), KVONavigationTestChildren((*shown)[1].get()))
      << "the same group, refilled";
}

// In an open tree the body's node shows the group as soon as the setting turns, redrawn once.
TEST(KVOToolChildren, TheConstraintsSettingGivesAnOpenBodyNodeItsGroupAtOnceWithOneRedraw) {
  KVOInteractiveApplication app;
  Body p;
  // Declared after the part, so the tree is closed before the objects it shows are destroyed.
  std::unique_ptr<KVONavigController> tree(new KVONavigController(U(p.b.Part())));
  KVOGraphNode* body = tree->FindNode({"Part1", "PartBody"});
  ASSERT_NE(nullptr, body);
  ASSERT_NE(nullptr, tree->FindNode({"Part1", "PartBody", "Pad.1"}));
  ASSERT_EQ(nullptr, tree->FindNode({"Part1", "PartBody", "Constraints"}));
  // Opening the tree may already have redrawn the node, so the test counts from here and expects
  // exactly one more.
  const int redraws = body->GetRedrawCount();
  Turn("ConstraintsNodeInTree", true);
  EXPECT_EQ(redraws + 1, body->GetRedrawCount());
  ASSERT_NE(nullptr, tree->FindNode({"Part1", "PartBody", "Constraints"})) << tree->Dump();
  std::unique_ptr<KVOListValKVOBaseUnknown_var> shown(
      KVOINavigateObject_var(U(p.b.MainBody()))->GetChildren());
  EXPECT_EQ((Labels{"Constraints", "Sketch.1", "Pad.1", "Pocket.1"}), KVONavigationTestLabels(shown.get()));
  // The text of the tree gives the order of the nodes on display, not just that of the child list.
  // If the group were missing, find would return npos, the largest value, and the comparison would
  // fail too.
  std::string dump = tree->Dump();
  EXPECT_LT(dump.find("Constraints"), dump.find("Sketch.1")) << dump;
}

TEST(KVOToolChildren, AToolWhoseGroupIsGoneListsNothingButNeverNull) {
  Body p;
  KVOINavigateObject_var navigation(U(p.b.MainBody()));
  // Reaches the implementation behind the interface, because the state change below has to be sent
  // to the tool itself.
  auto* tool = KVOImplAs<KVOMechToolNavigObject>(navigation.get(), 1);
  ASSERT_NE(nullptr, tool);
  // Announces the end of the component by hand while the body still lives in the builder.
  // GetChildren can then still be called, and must answer an empty list that callers can read
  // without a null check.
  tool->ChangeComponentState(KVOComponentStateAlive, KVOComponentStateDestroyed, nullptr);
  std::unique_ptr<KVOListValKVOBaseUnknown_var> children(navigation->GetChildren());
  ASSERT_NE(nullptr, children);
  EXPECT_EQ(0, children->Size());
}

namespace {
// A part with planes, a parameter set, a relation set, a reaction set and three bodies, its journal on.
struct PartMoves {
  // The two settings make the parameter and relation sets appear in the tree, where At has to find
  // them. The journal is cleared and started last, so that updates made while building the part
  // are not counted.
  PartMoves() {
    b.ReferencePlanes();
    b.Add(b.Part(), "ParameterSet", "Parameters.1");
    b.Add(b.Part(), "RelationSet", "Relations.1");
    b.Add(b.Part(), "KVORXNSet", "Reactions.1");
    body2 = b.Body("Body.2");
    body3 = b.Body("Body.3");
    Turn("ParametersNodeInTree", true);
    Turn("RelationsNodeInTree", true);
    KVOIExecLogEnv::ClearLog();
    KVOIExecLogEnv::StartLog();
  }
  // Stops the journal first, so turning the settings back leaves nothing in it for a later test.
  ~PartMoves() {
    KVOIExecLogEnv::StopLog();
    KVOIExecLogEnv::ClearLog();
    Turn("ParametersNodeInTree", false);
    Turn("RelationsNodeInTree", false);
  }
  // The part's children as the tree shows them.
  KVOListValKVOBaseUnknown_var Shown() {
    std::unique_ptr<KVOListValKVOBaseUnknown_var> children(
        KVOINavigateObject_var(U(b.Part()))->GetChildren());
    // Returns a copy, since the list itself is deleted with the unique_ptr.
    return *children;
  }
  // Positions count from 1, as CheckMove and MoveChild take them, which leaves 0 free to mean that
  // the label is absent. A label at index 2 of the vector gives 3.
  static int At(const KVOListValKVOBaseUnknown_var& list, const std::string& label) {
    Labels labels = KVONavigationTestLabels(&list);
    for (size_t i = 0; i < labels.size(); ++i)
      if (labels[i] == label) return static_cast<int>(i) + 1;
    return 0;
  }
  // Reads the order from the model and not from the tree, so a test can tell a real move from a
  // change in the displayed list alone.
  Labels ModelOrder() {
    Labels labels;
    for (KVOSpecFeature* f : b.Part()->GetChildren()) labels.push_back(f->GetAlias().str());
    return labels;
  }
  KVOPartBuilder b;
  KVOSpecFeature *body2, *body3;
};

// Counts both kinds of update recorded since the journal was last cleared. The total keeps growing
// within a test, so a second move is expected to bring it from 1 to 2.
int Updates() {
  int updates = 0;
  for (const KVOExecLogRecord* record : KVOIExecLogEnv::Records())
    if (record->GetOperation() == "Update" || record->GetOperation() == "UpdateObject") ++updates;
  return updates;
}
}  // namespace

// A parameter, relation or reaction set is named in the message whether it is the one moved or the
// target. A plane is named when it is moved, but as a target it leaves the name to the object
// moved: Body.2 onto the yz plane names Body.2.
TEST(KVOTreeMoves, ThePartRefusesToMoveItsSetsAndPlanesOrOntoThemNamingTheOneThatStays) {
  PartMoves p;
  KVOINavigateObjectMove_var move(U(p.b.Part()));
  ASSERT_TRUE(move);
  struct Case {
    const char* moved;
    const char* target;
    const char* named;
  };
  const Case cases[] = {
      {"Parameters.1", "Body.2", "Parameters.1"}, {"Body.2", "Parameters.1", "Parameters.1"},
      {"Relations.1", "Body.2", "Relations.1"},   {"Body.2", "Relations.1", "Relations.1"},
      {"Reactions.1", "Body.2", "Reactions.1"},   {"Body.3", "Reactions.1", "Reactions.1"},
      {"xy plane", "Body.2", "xy plane"},         {"Body.2", "yz plane", "Body.2"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.moved) + " onto " + k.target);
    KVOListValKVOBaseUnknown_var shown = p.Shown();
    const int from = PartMoves::At(shown, k.moved), to = PartMoves::At(shown, k.target);
    ASSERT_NE(0, from);
    ASSERT_NE(0, to);
    // Starts with some text to show that the refusal is appended to what the caller already had.
    KVOUnicodeString message("Before. ");
    EXPECT_EQ(E_FAIL, move->CheckMove(from, to, shown, message));
    EXPECT_EQ(std::string("Before. ") + k.named + " cannot be reordered", message.str());
    const Labels before = p.ModelOrder();
    // MoveChild has to refuse by itself, since a caller may not have checked first. The model's
    // order and the count of updates show that it stopped before changing anything.
    EXPECT_EQ(E_FAIL, move->MoveChild(from, to, shown)) << "a move without its check is refused all the same";
    EXPECT_EQ(before, p.ModelOrder());
    EXPECT_EQ(0, Updates());
  }
}

// Upwards, the moved body takes the target's position and pushes the target down by one.
TEST(KVOTreeMoves, TheThirdBodyMovedOntoTheFirstLandsRightBeforeItWithOneUpdate) {
  PartMoves p;
  KVOINavigateObjectMove_var move(U(p.b.Part()));
  KVOListValKVOBaseUnknown_var shown = p.Shown();
  const int from = PartMoves::At(shown, "Body.3"), to = PartMoves::At(shown, "PartBody");
  KVOUnicodeString message;
  ASSERT_EQ(S_OK, move->CheckMove(from, to, shown, message));
  EXPECT_EQ("", message.str());
  ASSERT_EQ(S_OK, move->MoveChild(from, to, shown));
  const Labels order = p.ModelOrder();
  const auto body3 = std::find(order.begin(), order.end(), "Body.3");
  ASSERT_NE(order.end(), body3);
  // The next line reads the entry after Body.3, so the test must stop here if Body.3 came last.
  ASSERT_NE(order.end(), body3 + 1);
  EXPECT_EQ("PartBody", *(body3 + 1));
  // MoveChild also changes the list it was given: Body.3 now stands at the target's old position
  // and PartBody one further.
  EXPECT_EQ(to, PartMoves::At(shown, "Body.3")) << "the list is brought up to date";
  EXPECT_EQ(to + 1, PartMoves::At(shown, "PartBody"));
  EXPECT_EQ(1, Updates());
}

// Downwards, the feature again ends at the target's old position, which now means after it: moving
// 1 to 3 turns 1, 2, 3, 4 into 2, 3, 1, 4. The model and the caller's list must agree.
TEST(KVOTreeMoves, AFeatureMovedDownInASetLandsRightAfterItsTarget) {
  PartMoves p;
  KVOSpecFeature* set = p.b.Set("Geometrical Set.1", false);
  for (const char* name : {"Point.1", "Point.2", "Point.3", "Point.4"}) p.b.Point(set, name, 0, 0, 0);
  KVOINavigateObjectMove_var move(U(set));
  ASSERT_TRUE(move);
  std::unique_ptr<KVOListValKVOBaseUnknown_var> shown(KVOINavigateObject_var(U(set))->GetChildren());
  KVOUnicodeString message;
  ASSERT_EQ(S_OK, move->CheckMove(1, 3, *shown, message));
  ASSERT_EQ(S_OK, move->MoveChild(1, 3, *shown));
  EXPECT_EQ((Labels{"Point.2", "Point.3", "Point.1", "Point.4"}), KVONavigationTestChildren(U(set)));
  EXPECT_EQ((Labels{"Point.2", "Point.3", "Point.1", "Point.4"}), KVONavigationTestLabels(shown.get()));
  EXPECT_EQ(1, Updates());
}

// For an ordered set CheckMove does more than answer: when it succeeds it prepares the reorder
// that MoveChild then carries out, so the two have to be called in that order with the same
// positions.
TEST(KVOTreeMoves, AnOrderedSetMovesOnlyToTargetsItsModelerAuthorises) {
  PartMoves p;
  KVOSpecFeature* set = p.b.Set("Geometrical Set.2", true);
  KVOSpecFeature* p1 = p.b.Point(set, "Point.1", 0, 0, 0);
  KVOSpecFeature* p2 = p.b.Point(set, "Point.2", 1, 0, 0);
  p.b.Line(set, "Line.1", p1, p2);
  p.b.Point(set, "Point.3", 2, 0, 0);
  KVOINavigateObjectMove_var move(U(set));
  std::unique_ptr<KVOListValKVOBaseUnknown_var> shown(KVOINavigateObject_var(U(set))->GetChildren());
  KVOUnicodeString message;
  // The line uses both points: it cannot go before them.
  EXPECT_EQ(E_FAIL, move->CheckMove(3, 1, *shown, message));
  // Called after the failed check, so there is no reorder to carry out. The order stays as it was,
  // yet an update is recorded, unlike a refusal by the part.
  EXPECT_EQ(E_FAIL, move->MoveChild(3, 1, *shown)) << "no reorder prepared";
  EXPECT_EQ((Labels{"Point.1", "Point.2", "Line.1", "Point.3"}), KVONavigationTestChildren(U(set)));
  EXPECT_EQ(1, Updates()) << "the set is updated all the same";

  // Point.3 is in fourth place and nothing in the set depends on it, so it may go before the line
  // and its points.
  ASSERT_EQ(S_OK, move->CheckMove(4, 1, *shown, message));
  ASSERT_EQ(S_OK, move->MoveChild(4, 1, *shown));
  EXPECT_EQ((Labels{"Point.3", "Point.1", "Point.2", "Line.1"}), KVONavigationTestChildren(U(set)));
  EXPECT_EQ((Labels{"Point.3", "Point.1", "Point.2", "Line.1"}), KVONavigationTestLabels(shown.get()));
  EXPECT_EQ(2, Updates());

  EXPECT_EQ(S_OK, move->CheckMove(2, 2, *shown, message));
  EXPECT_EQ(S_OK, move->MoveChild(2, 2, *shown)) << "a move onto its own place agrees with its check";
  EXPECT_EQ(2, Updates()) << "and moves nothing";
}

// The list holds two entries, so valid positions are 1 and 2; 0, 3 and -1 are tried as source or
// target. These refusals answer E_INVALIDARG and add no message, while an object that must stay
// put answers E_FAIL with one.
TEST(KVOTreeMoves, PositionsOutsideTheListAndEmptyEntriesAreRefusedWithNothingChanged) {
  PartMoves p;
  KVOSpecFeature* set = p.b.Set("Geometrical Set.1", false);
  for (const char* name : {"Point.1", "Point.2"}) p.b.Point(set, name, 0, 0, 0);
  struct Case {
    int from, to;
    bool nullEntry;
  };
  const Case cases[] = {{0, 1, false}, {1, 0, false},  {3, 1, false},
                        {1, 3, false}, {-1, 2, false}, {1, 2, true}};
  // The part is given the set's list as well. Since the positions are refused before any move, it
  // does not matter that the points are not its own children.
  for (KVOSpecFeature* parent : {p.b.Part(), set}) {
    KVOINavigateObjectMove_var move(U(parent));
    for (const Case& k : cases) {
      SCOPED_TRACE(parent->GetAlias().str() + " " + std::to_string(k.from) + " " + std::to_string(k.to));
      std::unique_ptr<KVOListValKVOBaseUnknown_var> shown(KVOINavigateObject_var(U(set))->GetChildren());
      // Empties the target of the move from 1 to 2: both positions are in range, and the missing
      // object alone has to cause the refusal.
      if (k.nullEntry) (*shown)[2] = KVOBaseUnknown_var();
      const Labels before = KVONavigationTestChildren(U(set));
      KVOUnicodeString message;
      EXPECT_EQ(E_INVALIDARG, move->CheckMove(k.from, k.to, *shown, message));
      EXPECT_EQ(E_INVALIDARG, move->MoveChild(k.from, k.to, *shown));
      EXPECT_EQ("", message.str());
      EXPECT_EQ(before, KVONavigationTestChildren(U(set)));
      EXPECT_EQ(2, shown->Size());
    }
    // Dropping is refused by both parents with E_FAIL, by the check and by the drop itself.
    EXPECT_EQ(E_FAIL, move->CheckDrop(KVOListValKVOBaseUnknown_var()));
    EXPECT_EQ(E_FAIL, move->Drop(KVOListValKVOBaseUnknown_var(), 1));
  }
  EXPECT_EQ(0, Updates());
}

// The material is not listed. Its two points take its place between Point.1 and Point.2, so the
// order of the set is kept.
TEST(KVOToolChildren, APositionedMaterialShowsItsChildrenInItsPlace) {
  KVOPartBuilder b;
  KVOSpecFeature* set = b.Set("Geometrical Set.1", false);
  b.Point(set, "Point.1", 0, 0, 0);
  KVOSpecFeature* material = b.Add(set, "PositionedMaterial", "Material.1");
  b.Point(material, "Point.M1", 1, 0, 0);
  b.Point(material, "Point.M2", 2, 0, 0);
  b.Point(set, "Point.2", 3, 0, 0);
  EXPECT_EQ((Labels{"Point.1", "Point.M1", "Point.M2", "Point.2"}), KVONavigationTestChildren(U(set)));
}

// The same SHM_NewRoot feature is put in the body in both passes. It is listed in a plain part and
// left out once the part itself holds such a root; the constraints group and the other features
// are listed either way.
TEST(KVOToolChildren, ASheetMetalPartKeepsWhatItsCautionRefusesOutOfItsBodies) {
  for (bool sheetMetal : {false, true}) {
    SCOPED_TRACE(sheetMetal ? "sheet metal" : "plain part");
    Body p;
    Turn("ConstraintsNodeInTree", true);
    if (sheetMetal) p.b.Add(p.b.Part(), "SHM_NewRoot", "Sheet Metal");
    p.b.Add(p.b.MainBody(), "SHM_NewRoot", "Sheet Metal.1");
    const Labels shown = KVONavigationTestChildren(U(p.b.MainBody()));
    EXPECT_EQ(sheetMetal ? (Labels{"Constraints", "Sketch.1", "Pad.1", "Pocket.1"})
                         : (Labels{"Constraints", "Sketch.1", "Pad.1", "Pocket.1", "Sheet Metal.1"}),
              shown);
  }
}

// The switch is read once per process: each state is tried in a process started with it.
TEST(KVOToolChildren, WithTheHybridBodySwitchSetAHybridBodyListsTheSketchesItsShowManagementLeaves) {
  // The two flags say whether Sketch.1, which the pad uses, is expected among the children of a
  // body and of a hybrid body. With the switch undefined both list it; once it is defined the body
  // drops it and the hybrid body keeps it.
  struct Case {
    const char* value;  // null: undefined
    bool bodyLists, hybridBodyLists;
  };
  const Case cases[] = {{nullptr, true, true}, {"", false, true}, {"1", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value ? std::string("set to \"") + c.value + "\"" : "undefined");
    // The function runs in the other process and reports by its text, which names the body that
    // differed and whether that was after the variable changed.
    KVOExpectInFreshProcess([&c]() -> std::string {
      // Has to come before the first listing, because the value found then holds for the rest of
      // the process.
      KVOSetEnvOverride("QX_HB_AS_B", c.value);
      // Each body's sketch is used by the pad beside it.
      auto lists = [](bool hybrid) {
        // Every call builds its own part, so the second round cannot reuse a list or a body of the
        // first.
        KVOPartBuilder b;
        KVOSpecFeature* body = hybrid ? b.Add(b.Part(), "HybridBody", "Body.2") : b.MainBody();
        KVOSpecFeature* sketch = b.Sketch(body, "Sketch.1");
        b.Pad(body, "Pad.1", sketch);
        const Labels shown = KVONavigationTestChildren(U(body));
        return std::find(shown.begin(), shown.end(), "Sketch.1") != shown.end();
      };
      // The second round repeats both checks with the variable changed and expects the same
      // answers, which shows that the switch is not read again.
      for (int read = 0; read < 2; ++read) {
        const std::string when = read ? " once the variable changed" : "";
        if (lists(false) != c.bodyLists) return "the body" + when;
        if (lists(true) != c.hybridBodyLists) return "the hybrid body" + when;
        // Moves to the opposite state: a defined variable becomes undefined and an undefined one
        // becomes 1.
        KVOSetEnvOverride("QX_HB_AS_B", c.value ? nullptr : "1");
      }
      return "";
    });
  }
}

// Subscriptions are counted on the controller's callback manager, which outlives the tools. The
// inner block ends the lives of the part and its tools, after which the count has to be back where
// it started.
TEST(KVOToolChildren, EachToolFollowsTheSettingsOnceForItsLifeAndLeavesThemWhenItGoes) {
  KVOCallbackManager* callbacks = KVOZukPartInfrastructureSettingCtrl::Instance()->GetCallbackManager(true);
  ASSERT_NE(nullptr, callbacks);
  // Other listeners may already be registered, so the count is compared with this one and not with
  // 0.
  const int before = callbacks->CountCallbacks();
  {
    KVOInteractiveApplication app;
    Body p;
    KVOSpecFeature* set = p.b.Set("Geometrical Set.1", false);
    // The body and the set are listed three times each. Two tools give two subscriptions;
    // subscribing at each listing would give six.
    for (int i = 0; i < 3; ++i) {
      KVONavigationTestChildren(U(p.b.MainBody()));
      KVONavigationTestChildren(U(set));
    }
    EXPECT_EQ(before + 2, callbacks->CountCallbacks()) << "one subscription a tool";
    Turn("ConstraintsNodeInTree", true);
    // Two tools hear this change, so the test asks for at least one display update and leaves the
    // exact number open.
    EXPECT_LE(1, app.GetDisplayCount());
  }
  EXPECT_EQ(before, callbacks->CountCallbacks());
  Turn("ConstraintsNodeInTree", true);  // heard by no tool gone
  Turn("ConstraintsNodeInTree", false);
}
