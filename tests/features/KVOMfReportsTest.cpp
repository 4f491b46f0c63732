// The change reports of the feature modeler: which notifier calls each model change makes, in order.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "KVODocumentReader.h"
#include "KVODocumentWriter.h"
#include "KVOIDimDimensionStyle.h"
#include "KVOMfModel.h"
#include "KVOMfUpdateEngine.h"
#include "KVOPartBuilder.h"
#include "KVOSpecContainer.h"
#include "KVOTestNotifier.h"

namespace {
using Log = std::vector<std::string>;

// A small part: PartBody with Sketch.1, Pad.1, Sketch.2, Pocket.1 (current), Body.2 with Pad.2, a parameter.
struct Fixture {
  // Declared before the builder, so it is constructed first and destroyed last and is there for
  // the model's whole life.
  KVOTestNotifierAnswers notifier;
  KVOPartBuilder b;
  KVOSpecFeature *sketch1, *pad, *sketch2, *pocket, *body2, *pad2, *length;
  Fixture() {
    sketch1 = b.Sketch(b.MainBody(), "Sketch.1");
    pad = b.Pad(b.MainBody(), "Pad.1", sketch1);
    sketch2 = b.Sketch(b.MainBody(), "Sketch.2");
    pocket = b.Pocket(b.MainBody(), "Pocket.1", sketch2);
    body2 = b.Body("Body.2");
    pad2 = b.Pad(body2, "Pad.2", nullptr);
    length = b.Parameter("Length1", 20.0);
    b.SetCurrent(pocket);
    // Drops the reports made while the part was built, so each test sees only what its own change
    // causes.
    KVOTestNotifierLog().clear();
  }
};

// One change, run on a fresh Fixture, and the complete log it must leave. The comparison is exact,
// so a report too many or in another order fails too.
struct Case {
  const char* name;
  std::function<void(Fixture&)> change;
  Log expected;
};
}  // namespace

TEST(KVOMfReports, EachChangeReportsToTheChangedObjectInOrder) {
  // The new value comes last in a report. A new Pad.3 goes from no main input to Pocket.1, the
  // solid feature before it. Removing the current pocket first moves the current feature to
  // Sketch.2, so the part never points at a deleted one. Removing a body reports its content
  // first: Pad.2, then Body.2.
  const Case cases[] = {
      {"create",
       [](Fixture& f) { f.b.Pad(f.b.MainBody(), "Pad.3", f.sketch1); },
       {"IAmCreated(Pad.3)", "IAppend(PartBody,Pad.3)", "IChangeMainInput(Pad.3,null,Pocket.1)"}},
      {"current", [](Fixture& f) { f.b.SetCurrent(f.pad); }, {"IChangeCurrent(Part1,Pocket.1,Pad.1)"}},
      {"same current", [](Fixture& f) { f.b.SetCurrent(f.pocket); }, {}},
      {"deactivate", [](Fixture& f) { KVOMfModel::SetActivity(f.pad, false); }, {"IChangeActivity(Pad.1,0)"}},
      {"activate active", [](Fixture& f) { KVOMfModel::SetActivity(f.pad, true); }, {}},
      {"rename",
       [](Fixture& f) {
         // The feature already has this alias, so the call is silent and only the second one is
         // reported.
         f.pad->SetAlias("Pad.1");
         f.pad->SetAlias("Pad.9");
       },
       {"IAmModified(Pad.9,4)"}},
      {"hide",
       [](Fixture& f) {
         // Only the first of the two equal calls changes anything, hence a single report.
         f.pad->SetShow(1);
         f.pad->SetShow(1);
       },
       {"IChangeHideStatus(Pad.1,1)"}},
      {"main input",
       [](Fixture& f) { KVOMfModel::SetMainInput(f.pocket, f.pad2); },
       {"IChangeMainInput(Pocket.1,Pad.1,Pad.2)"}},
      {"remove current",
       [](Fixture& f) { f.pocket->remove(0); },
       {"IChangeCurrent(Part1,Pocket.1,Sketch.2)", "IAmDeleted(Pocket.1)", "IRemove(PartBody,Pocket.1)"}},
      {"remove body",
       [](Fixture& f) { f.body2->remove(0); },
       {"IAmDeleted(Pad.2)", "IAmDeleted(Body.2)", "IRemove(Part1,Body.2)"}},
      {"boolean operand",
       [](Fixture& f) {
         KVOSpecFeature* add = f.b.Add(f.b.MainBody(), "Add", "Add.1");
         // Creating Add.1 makes reports of its own, which are dropped here to leave only those of
         // setting the operand.
         KVOTestNotifierLog().clear();
         // The body leaves the part before Add.1 takes it in, so it never has two holders. The
         // link and the status of the body are reported after the move.
         KVOMfModel::SetOperatedBody(add, f.body2);
       },
       {"IRemove(Part1,Body.2)", "IAppend(Add.1,Body.2)", "IChangeComponent(Add.1,Body.2)",
        "IChangeBodyStatus(Body.2,1)"}},
      {"parameter value",
       [](Fixture& f) { KVOMfModel::SetParameterValue(f.length, 25.0); },
       {"IAmModified(Length1,2)"}},
      {"parameter display",
       [](Fixture& f) {
         KVOIDimDimensionStyle_var style(static_cast<KVOISpecObject*>(f.length));
         // A failed ASSERT leaves only this lambda; the log comparison in the loop still runs
         // afterwards.
         ASSERT_TRUE(!!style);
         // The reported number is not the argument: SetDisplay(1) is reported as 0 and
         // SetDisplay(0) as 2.
         style->SetDisplay(1);
         style->SetDisplay(0);
       },
       {"IChangeDisplayStatus(Length1,Length1,0)", "IChangeDisplayStatus(Length1,Length1,2)"}},
      {"visu status",
       [](Fixture& f) { KVOMfModel::ChangeVisuStatus(f.body2, 0); },
       {"IChangeVisuStatus(Body.2,0)"}},
      {"update of a feature",
       [](Fixture& f) { f.pad->Update(); },
       {"IAmModified(Sketch.1,1)", "IAmModified(Pad.1,1)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Built anew for each case, so no change carries over into the next one.
    Fixture f;
    c.change(f);
    EXPECT_EQ(c.expected, KVOTestNotifierLog());
  }
}

// A part read from a file may hold an attribute of the same name but of another kind: the change
// cannot be stored, so it is refused, nothing is reported, and nothing else moves.
TEST(KVOMfReports, AChangeThatCannotBeStoredIsRefusedAndNotReported) {
  struct Refused {
    const char* name;
    // The name under which a string is stored first, so that the value the change wants to write
    // there is of the wrong kind.
    const char* attribute;
    // The feature that holds the attribute otherwise, and the change tried on it.
    std::function<KVOSpecFeature*(Fixture&)> holder;
    std::function<HRESULT(Fixture&, KVOSpecFeature*)> change;
  };
  const Refused cases[] = {
      {"current", "CurrentFeature",
       [](Fixture& f) {
         // A part whose current feature was never stored.
         KVOSpecFeature* part =
             f.b.Document()->GetSpecContainerImpl()->CreateFeature("MechanicalPart", "Part2");
         f.b.Add(part, "MechanicalTool", "PartBody2");
         return part;
       },
       [](Fixture&, KVOSpecFeature* part) {
         return KVOMfModel::SetCurrentFeature(part, part->GetChildren().front());
       }},
      {"boolean operand", "OperatedBody", [](Fixture& f) { return f.b.Add(f.b.MainBody(), "Add", "Add.1"); },
       [](Fixture& f, KVOSpecFeature* add) { return KVOMfModel::SetOperatedBody(add, f.body2); }},
      {"parameter value", "Value",
       [](Fixture& f) { return f.b.Add(f.b.Part(), "LengthParameter", "Length2"); },
       [](Fixture&, KVOSpecFeature* p) { return KVOMfModel::SetParameterValue(p, 25.0); }},
      {"parameter display", "Displayed",
       [](Fixture& f) { return f.b.Add(f.b.Part(), "LengthParameter", "Length2"); },
       [](Fixture&, KVOSpecFeature* p) { return KVOMfModel::SetParameterDisplay(p, true); }},
  };
  for (const Refused& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    KVOSpecFeature* holder = c.holder(f);
    ASSERT_NE(nullptr, holder);
    // This must succeed for the case to mean anything, since the refusal depends on the string
    // already being there.
    ASSERT_EQ(S_OK, holder->SetStringAttr(c.attribute, "stored otherwise"));
    KVOTestNotifierLog().clear();
    EXPECT_EQ(E_FAIL, c.change(f, holder));
    EXPECT_EQ(Log{}, KVOTestNotifierLog());
    // In the operand case the body would normally move under Add.1. Still finding it in the part
    // shows that nothing was moved before the store failed.
    EXPECT_EQ(f.b.Part(), f.body2->GetFatherFeature());
  }
}

TEST(KVOMfReports, RecomputingAResultReportsTheDestroyedBodyFirst) {
  Fixture f;
  // Gives the pad a first body; without one the second update would have nothing to destroy.
  f.pad->Update();
  // Switching the sketch off and on again ends in the same activity but leaves the sketch and the
  // pad to be computed anew.
  KVOMfModel::SetActivity(f.sketch1, false);
  KVOMfModel::SetActivity(f.sketch1, true);
  KVOTestNotifierLog().clear();
  f.pad->Update();
  const Log& log = KVOTestNotifierLog();
  // A report that is missing yields the size of the log. As the left side of a comparison it then
  // fails, and for Pad.1 the last check fails, as it would give the size plus one.
  auto at = [&](const std::string& s) { return std::find(log.begin(), log.end(), s) - log.begin(); };
  EXPECT_LT(at("IHaveADestroyedTopologicalBody(Pad.1,body)"), at("IAmModified(Pad.1,1)"));
  EXPECT_LT(at("IAmModified(Sketch.1,1)"), at("IAmModified(Pad.1,1)"));
  // The report for Pad.1 must be the very last entry.
  EXPECT_EQ(static_cast<long>(log.size()), at("IAmModified(Pad.1,1)") + 1);
}

TEST(KVOMfReports, UpdatingThePartUpdatesInputsBeforeTheirUsers) {
  Fixture f;
  f.b.Part()->Update();
  const Log& log = KVOTestNotifierLog();
  // Finds the update report of a feature and fails by name if there is none, so that a missing
  // entry cannot pass for a late one.
  auto at = [&](const char* s) {
    auto it = std::find(log.begin(), log.end(), std::string("IAmModified(") + s + ",1)");
    EXPECT_NE(log.end(), it) << s;
    return it - log.begin();
  };
  EXPECT_LT(at("Sketch.1"), at("Pad.1"));
  EXPECT_LT(at("Pad.1"), at("Pocket.1"));
  EXPECT_LT(at("Sketch.2"), at("Pocket.1"));
  EXPECT_LT(at("Pocket.1"), at("PartBody"));
  EXPECT_LT(at("PartBody"), at("Part1"));
  EXPECT_LT(at("Pad.2"), at("Body.2"));
  // Each feature once.
  std::vector<std::string> sorted(log);
  std::sort(sorted.begin(), sorted.end());
  // Sorting puts equal entries side by side, so finding no equal neighbours means that no feature
  // was reported twice.
  EXPECT_EQ(sorted.end(), std::adjacent_find(sorted.begin(), sorted.end()));
  // Nothing more to do afterwards.
  KVOTestNotifierLog().clear();
  f.b.Part()->Update();
  EXPECT_TRUE(KVOTestNotifierLog().empty());
  // An empty log alone could hide silent work; the count shows that nothing was computed at all.
  EXPECT_EQ(0, KVOMfUpdateEngine::LastComputedCount());
}

TEST(KVOMfReports, AReadDocumentReportsNothingWhileItIsBuilt) {
  // Stays alive during the read, so its notifier would log any report of the document being built.
  Fixture f;
  f.b.Part()->Update();
  std::string text = KVODocumentWriter::WriteText(*f.b.Document());
  KVOTestNotifierLog().clear();
  KVODocument* read = nullptr;
  std::string error;
  ASSERT_EQ(S_OK, KVODocumentReader::ReadText(text, &read, error)) << error;
  EXPECT_TRUE(KVOTestNotifierLog().empty());
  // The reader hands its caller a reference, which is given back here.
  read->Release();
}
