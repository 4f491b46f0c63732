// The body letter's refreshes: moves of the current feature, insertions and removals that an ordered
// geometrical set follows step by step, checked after every step against a fresh build of the same
// state, for the set and for the ordered solid body beside it; the refresh classes in their order.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "ImplementationCCP_Mech.h"
#include "KVOAppendConstraint.h"
#include "KVOCallOnExit.h"
#include "KVOI3DGeoVisu.h"
#include "KVOIWoxPartModelEventManagement.h"
#include "KVOMechPartModelEvent.h"
#include "KVOMechToolVisu.h"
#include "KVOMfModel.h"
#include "KVOModifyShowAttribut.h"
#include "KVOModifyVisProperties.h"
#include "KVOOmbMonitor.h"
#include "KVOPartBuilder.h"
#include "KVORepsTestObjects.h"
#include "KVOViewer.h"
#include "KVOWoxAppend.h"
#include "KVOWoxChangeCurrent.h"
#include "KVOWoxModifySolid.h"
#include "KVOWoxShapeBodyServices.h"
#include "KVOWoxToolVisuAbstract.h"
#include "KVOZukPartInfrastructureSettingCtrl.h"

namespace {
KVOMechToolVisu* LetterOf(KVOSpecFeature* f) {
  auto* envelope = EnvelopeOf<KVOWoxToolVisuAbstract>(f);
  return envelope ? dynamic_cast<KVOMechToolVisu*>(envelope->GetLetter()) : nullptr;
}

KVOMechPartModelEvent* PartEventsOf(KVOSpecFeature* part) {
  KVOIWoxPartModelEventManagement_var management(Unk(part));
  return KVOImplAs<KVOMechPartModelEvent>(management.get());
}

struct Setting {
  const char* name;
  Setting(const char* n, int value) : name(n) {
    KVOZukPartInfrastructureSettingCtrl::Instance()->WriteSetting(name, value);
  }
  ~Setting() { KVOZukPartInfrastructureSettingCtrl::Instance()->WriteSetting(name, 0); }
};

// A solid body of a pad and pockets on a sketch, then an ordered geometrical set: points, a line, two
// splits each modifying the one before (the first the line), a set nested in it and a plane; updated.
struct Model {
  KVOPartBuilder b;
  std::map<std::string, KVOSpecFeature*> named;
  KVOSpecFeature* body = b.MainBody();
  KVOSpecFeature* ogs = nullptr;

  Model() {
    KVOSpecFeature* sketch = Keep(b.Sketch(body, "Sketch.1"));
    Keep(b.Pad(body, "Pad.1", sketch));
    Keep(b.Pocket(body, "Pocket.1", sketch));
    Keep(b.Pocket(body, "Pocket.2", sketch));
    ogs = Keep(b.Set("OGS.1", true));
    KVOSpecFeature* p1 = Keep(b.Point(ogs, "P1", 0, 0, 0));
    KVOSpecFeature* p2 = Keep(b.Point(ogs, "P2", 10, 0, 0));
    KVOSpecFeature* line = Keep(b.Line(ogs, "Line.1", p1, p2));
    Modify("Split.1", line);
    Keep(b.Point(ogs, "P3", 0, 5, 0));
    KVOSpecFeature* gs = Keep(b.Set("GS.2", false, ogs));
    Keep(b.Point(gs, "Q1", 1, 1, 1));
    Keep(b.Point(gs, "Q2", 2, 2, 2));
    Modify("Split.2", named["Split.1"]);
    Keep(b.Plane(ogs, "Plane.1", 3));
    Keep(b.Point(ogs, "P4", 0, 0, 9));
    b.SetCurrent(named["P4"]);
    KVOISpecObject_var(Unk(b.Part()))->Update();
  }
  KVOSpecFeature* Keep(KVOSpecFeature* f) {
    named[f->GetAlias().str()] = f;
    return f;
  }
  KVOSpecFeature* Modify(const char* alias, KVOSpecFeature* input) {
    KVOSpecFeature* f = Keep(b.Add(ogs, "GSMLine", alias));
    KVOMfModel::SetMainInput(f, input);
    return f;
  }
  KVOSpecFeature* operator[](const std::string& alias) {
    auto found = named.find(alias);
    if (found == named.end()) throw std::runtime_error("no feature " + alias);
    return found->second;
  }
};

// One step of a scenario, done alike on the model the viewer shows and on its twin.
struct Step {
  enum Kind { Current, Point, Modification, ManagedModification, Remove } kind;
  const char* feature;
  const char* input = nullptr;  // what a modification modifies
};

void Do(Model& m, const Step& step) {
  switch (step.kind) {
    case Step::Current:
      m.b.SetCurrent(m[step.feature]);
      break;
    case Step::Point:
      m.Keep(m.b.Point(m.ogs, step.feature, 7, 7, 7));
      break;
    case Step::Modification:
      m.Modify(step.feature, m[step.input]);
      break;
    case Step::ManagedModification: {
      // As a command inserts: the new feature made current, the part holds the refreshes until the
      // element is managed in its body.
      KVOMechPartModelEvent* events = PartEventsOf(m.b.Part());
      events->SetBufferingMode(KVOMechPartModelEvent::Buffered);
      KVOSpecFeature* f = m.Modify(step.feature, m[step.input]);
      m.b.SetCurrent(f);
      KVOWoxShapeBodyServices::ManageObjectInShapeBody(Unk(f), KVOWoxStartManaging);
      KVOWoxShapeBodyServices::ManageObjectInShapeBody(Unk(f), KVOWoxStopManaging);
      events->FlushPendingEvents();
      events->SetBufferingMode(KVOMechPartModelEvent::Immediate);
      break;
    }
    case Step::Remove: {
      KVOListValKVOBaseUnknown_var cut;
      cut.Append(KVOBaseUnknown_var(Unk(m[step.feature])));
      ImplementationCCP_Mech::Remove(cut);
      m.named.erase(step.feature);
      break;
    }
  }
  if (KVOMechPartModelEvent* events = PartEventsOf(m.b.Part())) events->FlushPendingEvents();
}

// The words of a list of aliases, sorted: a bag and the visible children are sets, whose order the
// refreshes need not keep.
std::string Sorted(const std::string& aliases) {
  std::istringstream in(aliases);
  std::vector<std::string> words{std::istream_iterator<std::string>(in),
                                 std::istream_iterator<std::string>()};
  std::sort(words.begin(), words.end());
  std::string out;
  for (const std::string& w : words) out += (out.empty() ? "" : " ") + w;
  return out;
}
// What the body shows and lists as visible: in the viewer as refreshed, or built anew.
std::string Held(KVOSpecFeature* tool) {
  KVOMechToolVisu* letter = LetterOf(tool);
  return Sorted(AliasesShown(letter->GetHeldRep())) + " | " +
         Sorted(AliasesOf(letter->ReadListOfVisibleChildren()));
}
std::string Fresh(KVOSpecFeature* tool) {
  KVOI3DGeoVisu_var visu(Unk(tool));
  visu->SetRepNotUpToDate();
  KVORep* rep = visu->GiveRep();
  return Sorted(AliasesShown(rep)) + " | " + Sorted(AliasesOf(LetterOf(tool)->ReadListOfVisibleChildren()));
}

struct Scenario {
  const char* name;
  std::vector<Step> steps;
};
using S = Step;
const Scenario kScenarios[] = {
    {"back one at a time",
     {{S::Current, "Plane.1"},
      {S::Current, "Split.2"},
      {S::Current, "Q2"},
      {S::Current, "P3"},
      {S::Current, "Split.1"},
      {S::Current, "Line.1"},
      {S::Current, "P2"},
      {S::Current, "P1"}}},
    {"forward one at a time",
     {{S::Current, "P1"},
      {S::Current, "P2"},
      {S::Current, "Line.1"},
      {S::Current, "Split.1"},
      {S::Current, "P3"},
      {S::Current, "Q1"},
      {S::Current, "Split.2"},
      {S::Current, "Plane.1"},
      {S::Current, "P4"}}},
    {"jumps",
     {{S::Current, "Line.1"},
      {S::Current, "P4"},
      {S::Current, "P2"},
      {S::Current, "Split.2"},
      {S::Current, "Split.1"},
      {S::Current, "Plane.1"}}},
    // Both points of the nested set stand for it: the place does not change.
    {"inside the nested set", {{S::Current, "Q1"}, {S::Current, "Q2"}, {S::Current, "Q1"}}},
    // The solid body shows its result and its main solid, the last solid up to the current feature.
    {"through the solid body",
     {{S::Current, "Pocket.2"},
      {S::Current, "Pocket.1"},
      {S::Current, "Pad.1"},
      {S::Current, "Sketch.1"},
      {S::Current, "Pocket.1"},
      {S::Current, "Pocket.2"}}},
    // Before the set, it shows nothing; the service cannot place the current feature in it.
    {"out of the set and back",
     {{S::Current, "Pocket.1"}, {S::Current, "Split.1"}, {S::Current, "Pad.1"}, {S::Current, "P4"}}},
    {"a point added after the current feature, then made current",
     {{S::Current, "Split.1"}, {S::Point, "P9"}, {S::Current, "P9"}, {S::Current, "P3"}}},
    {"a modification of the last split, made current and left",
     {{S::Modification, "Split.3", "Split.2"},
      {S::Current, "Split.3"},
      {S::Current, "Plane.1"},
      {S::Current, "Split.3"}}},
    {"a modification inserted while managed",
     {{S::ManagedModification, "Split.3", "Split.2"},
      {S::Current, "Plane.1"},
      {S::Current, "Split.3"},
      {S::Current, "P1"}}},
    {"a removal of the shown split, then of a point",
     {{S::Remove, "Split.2"}, {S::Current, "Split.1"}, {S::Remove, "P3"}, {S::Current, "P4"}}},
};
}  // namespace

TEST(KVOMechToolVisuRefresh, AfterEveryStepTheRefreshedRepsEqualAFreshBuildOfTheSameState) {
  for (const Scenario& scenario : kScenarios) {
    SCOPED_TRACE(scenario.name);
    Model shown, twin;
    KVOViewer viewer("Main");
    ASSERT_EQ(S_OK, viewer.SetRoot(Unk(shown.b.Part()), IID_KVOI3DGeoVisu));
    ASSERT_NE(nullptr, viewer.GetRootRep());
    for (const Step& step : scenario.steps) {
      SCOPED_TRACE(std::string("step ") + step.feature);
      Do(shown, step);
      Do(twin, step);
      for (KVOSpecFeature* Model::*tool : {&Model::ogs, &Model::body})
        EXPECT_EQ(Fresh(twin.*tool), Held(shown.*tool)) << AliasOf(Unk(shown.*tool));
    }
  }
}

TEST(KVOMechToolVisuRefresh, AMoveInsideTheOrderedSetIsFollowedWithoutRebuildingIt) {
  Model m;
  KVOViewer viewer("Main");
  viewer.SetRoot(Unk(m.b.Part()), IID_KVOI3DGeoVisu);
  viewer.GetRootRep();
  const long builds = KVOOmbMonitor::Get(22);
  Do(m, {S::Current, "Split.1"});
  Do(m, {S::Current, "Split.2"});
  EXPECT_EQ(builds, KVOOmbMonitor::Get(22));
  EXPECT_EQ("GS.2 P1 P2 P3 Split.2 | GS.2 P1 P2 P3 Split.2", Held(m.ogs));
}

TEST(KVOMechToolVisuRefresh, WithFutureGeometryEveryMoveRebuildsTheSet) {
  Setting future("DisplayGeometryAfterCurrent", 1);
  Model m;
  KVOViewer viewer("Main");
  viewer.SetRoot(Unk(m.b.Part()), IID_KVOI3DGeoVisu);
  viewer.GetRootRep();
  const long builds = KVOOmbMonitor::Get(22);
  Do(m, {S::Current, "Split.1"});
  EXPECT_EQ(builds + 1, KVOOmbMonitor::Get(22));
}

TEST(KVOMechToolVisuRefresh, RefreshesAreTakenByClassInTheirOrder) {
  Model m;
  KVOViewer viewer("Main");
  viewer.SetRoot(Unk(m.b.Part()), IID_KVOI3DGeoVisu);
  viewer.GetRootRep();
  KVOBaseUnknown* ogs = Unk(m.ogs);
  KVOMechToolVisu* letter = LetterOf(m.ogs);
  KVOVisPropertiesValues hidden;
  hidden.SetShowAttr(1);
  struct Case {
    const char* name;
    std::function<int()> send;
    int answer;
    long linearBuilds, applications;  // what the monitor counts, -1 for at least one
  };
  const Case cases[] = {
      // The show goes to the adapter, which sets it on the rep; other properties re-apply attributes.
      {"show property",
       [&] { return letter->ModifyRep(KVOModifyVisProperties(ogs, KVOPathElement(), 0, KVOVPShow, hidden)); },
       1, 0, 0},
      {"colour property",
       [&] {
         return letter->ModifyRep(KVOModifyVisProperties(ogs, KVOPathElement(), 0, KVOVPColor, hidden));
       },
       1, 0, -1},
      // About another object: past every branch to the letter base, whose adapter leaves it.
      {"constraint of another object",
       [&] {
         return letter->ModifyRep(KVOAppendConstraint(Unk(m.body), KVOBaseUnknown_var(Unk(m["P1"])), 1));
       },
       0, 0, 0},
      {"constraint of the set",
       [&] { return letter->ModifyRep(KVOAppendConstraint(ogs, KVOBaseUnknown_var(Unk(m["P1"])), 1)); }, 1, 0,
       0},
      // Without the no-rep switch the show refresh reaches the base unchanged: no rebuild.
      {"show attribute", [&] { return letter->ModifyRep(KVOModifyShowAttribut(ogs, KVONoShow, 0, 0)); }, 1, 0,
       0},
      {"change of current", [&] { return letter->ModifyRep(KVOWoxChangeCurrent(ogs)); }, 1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const long linear = KVOOmbMonitor::Get(22), applied = KVOOmbMonitor::Get(23);
    EXPECT_EQ(c.answer, c.send());
    EXPECT_EQ(c.linearBuilds, KVOOmbMonitor::Get(22) - linear);
    if (c.applications < 0)
      EXPECT_LT(applied, KVOOmbMonitor::Get(23));
    else
      EXPECT_EQ(c.applications, KVOOmbMonitor::Get(23) - applied);
  }
}

TEST(KVOMechToolVisuRefresh, AnAppendOfAChildShownAlreadyDoesNotListItTwice) {
  Model m;
  KVOViewer viewer("Main");
  viewer.SetRoot(Unk(m.b.Part()), IID_KVOI3DGeoVisu);
  viewer.GetRootRep();
  KVOMechToolVisu* letter = LetterOf(m.ogs);
  const std::string before = AliasesOf(letter->ReadListOfVisibleChildren());
  EXPECT_EQ(1, letter->ModifyRep(KVOWoxAppend(Unk(m.ogs), Unk(m["P1"]))));
  EXPECT_EQ(before, AliasesOf(letter->ReadListOfVisibleChildren()));
}

TEST(KVOMechToolVisuRefresh, AManagedInsertionRecordsWhatTheElementHidesAsInputsToRemove) {
  Model m;
  KVOViewer viewer("Main");
  viewer.SetRoot(Unk(m.b.Part()), IID_KVOI3DGeoVisu);
  viewer.GetRootRep();
  KVOMechPartModelEvent* events = PartEventsOf(m.b.Part());
  events->SetBufferingMode(KVOMechPartModelEvent::Buffered);
  KVOSpecFeature* split = m.Modify("Split.3", m["Split.2"]);
  KVOWoxShapeBodyServices::ManageObjectInShapeBody(Unk(split), KVOWoxStartManaging);
  // The letter refills the list it was handed, then records it: what it was handed is its own copy.
  KVOBaseUnknown_var managed;
  KVOListValKVOBaseUnknown_var inputs;
  events->GetManagedObjectInShapeBody(managed, inputs);
  EXPECT_EQ("Split.2", AliasesOf(&inputs));
  inputs.RemoveAll();
  KVOListValKVOBaseUnknown_var again;
  events->GetManagedObjectInShapeBody(managed, again);
  EXPECT_EQ("Split.2", AliasesOf(&again));
  KVOWoxShapeBodyServices::ManageObjectInShapeBody(Unk(split), KVOWoxStopManaging);
  events->SetBufferingMode(KVOMechPartModelEvent::Immediate);
}

// A body nested in an ordered geometrical set between two points, the last current: a step of the set
// that keeps the body shown tells the body its solids changed, and a refresh the body waits for is not
// delivered again after that.
TEST(KVOMechToolVisuRefresh, ANestedBodyIsToldOnceWhenTheSetAroundItTellsIt) {
  struct Case {
    const char* name;
    bool setTakenWhileBuffering;  // else the set's move waits too and is delivered first
  } cases[] = {
      {"both delivered at idle", false},
      {"the set's move taken while the part buffers", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KVOPartBuilder b;
    KVOSpecFeature* ogs = b.Set("OGS.1", true);
    b.Point(ogs, "P1", 0, 0, 0);
    KVOSpecFeature* nested = b.Add(ogs, "MechanicalTool", "Body.2");
    b.Pad(nested, "Pad.2", b.Sketch(nested, "Sketch.2"));
    KVOSpecFeature* last = b.Point(ogs, "P2", 1, 0, 0);
    b.SetCurrent(last);
    KVOISpecObject_var(Unk(b.Part()))->Update();
    KVOViewer viewer("Main");
    viewer.SetRoot(Unk(b.Part()), IID_KVOI3DGeoVisu);
    viewer.GetRootRep();
    ASSERT_EQ("Body.2 P1 P2", Sorted(AliasesOf(LetterOf(ogs)->ReadListOfVisibleChildren())));
    KVOMechPartModelEvent* events = PartEventsOf(b.Part());
    events->SetBufferingMode(KVOMechPartModelEvent::Buffered);
    KVOCallOnExit immediate([events] { events->SetBufferingMode(KVOMechPartModelEvent::Immediate); });
    KVOWoxChangeCurrent moved(Unk(ogs));
    if (!c.setTakenWhileBuffering) events->Dispatch(moved);
    KVOWoxModifySolid solids(Unk(nested), KVOWoxChildrenType1);
    events->Dispatch(solids);
    const long builds = KVOOmbMonitor::Get(21);
    if (c.setTakenWhileBuffering) {
      EXPECT_EQ(1, LetterOf(ogs)->ModifyRep(moved));
    }
    events->FlushPendingEvents();
    EXPECT_EQ(builds + 1, KVOOmbMonitor::Get(21));
  }
}
