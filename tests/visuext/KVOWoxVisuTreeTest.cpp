// Where objects are visualised: their parent, the objects shown beside them, their representative.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "KVOCallOnExit.h"
#include "KVOGofSetServices.h"
#include "KVOIWoxPartMultiViewer.h"
#include "KVOMfViewDefs.h"
#include "KVOObject.h"
#include "KVOPathElement.h"
#include "KVOSpecFeature.h"
#include "KVOTestEnvironment.h"
#include "KVOUILevelManager.h"
#include "KVOVisuTestModel.h"
#include "KVOWoxVisuTree.h"

namespace {
// The answers of GetVisuParent as names, so that they outlive the handles they came from.
struct Parent {
  HRESULT result;
  std::string parent;
  std::vector<std::string> path;
};

// Without a view argument the query uses MfUnsetView, which leaves the choice of view to the
// part's current window.
Parent ParentOf(KVOBaseUnknown* object, const KVOUnicodeString& view = MfUnsetView) {
  KVOClassHandle<KVOPathElement> path(new KVOPathElement);
  KVOISpecObject* raw = reinterpret_cast<KVOISpecObject*>(0x1);  // must be overwritten
  Parent out;
  // The raw pointer has to be written on failure as well: Attach below takes over whatever it
  // holds, and the starting value is no object.
  out.result = KVOWoxVisuTree::GetVisuParent(object, raw, view, path.get());
  KVOISpecObject_var parent;
  parent.Attach(raw);  // the caller owns the reference
  out.parent = AliasOf(parent);
  for (int i = 1; i <= path->GetSize(); ++i) out.path.push_back(AliasOf(path->GetElement(i)));
  return out;
}
}  // namespace

// An object in a shape body is placed under the top shape body, and the sets climbed through go
// into the path. Elsewhere it normally stays under its father. Fathers that stand for another
// feature, or that list objects beside themselves, change this.
TEST(KVOWoxVisuTree, ParentOfEachKindOfObject) {
  KVOVisuTestModel m;
  using Path = std::vector<std::string>;
  struct Case {
    const char* name;
    KVOSpecFeature* object;
    const char* parent;
    Path path;
  };
  // Body.4 lies in OGS.2 inside OGS.1, so its parent is OGS.1 and its path {OGS.2}; gs5, directly
  // in OGS.1, has no path. Of the objects under Beside.1, those it lists move up to PartBody, with
  // Beside.1 in the path only for the one shown before it, while the unlisted one stays under
  // Beside.1.
  const Case cases[] = {
      {"feature of a body", m.pad1, "PartBody", {}},
      {"body directly under the part", m.body3, "Part1", {}},
      {"set directly under the part", m.gs4, "Part1", {}},
      {"feature of an unordered body", m.pad5, "Body.3", {}},
      {"body in nested ordered sets", m.body4, "OGS.1", {"OGS.2"}},
      {"set in an ordered set below the top shape body", m.gs3, "OGS.1", {"OGS.2"}},
      {"set in the top ordered set", m.gs5, "OGS.1", {}},
      {"hybrid geometry under an unordered set", m.hyx1, "GS.4", {}},
      {"hybrid geometry under an ordered set", m.hyx2, "OGS.1", {"OGS.2"}},
      {"other geometry stays under its father", m.pointOnPoint, "Point.GS", {}},
      {"feature of an internal tool", m.pad4, "Pad.3", {}},
      {"the internal tool itself", m.shm, "Pad.3", {}},
      {"father standing for another feature", m.solidPoint, "Pad.1", {}},
      {"shown after its father's rep", m.besidePoint, "PartBody", {}},
      {"set shown before its father's rep", m.besideSet, "PartBody", {"Beside.1"}},
      {"not listed by its father", m.besideOther, "Beside.1", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Parent p = ParentOf(Unk(c.object));
    EXPECT_EQ(S_OK, p.result);
    EXPECT_EQ(c.parent, p.parent);
    EXPECT_EQ(c.path, p.path);
  }
}

// The switch is read once per process: each state is tried in a process started with it.
TEST(KVOWoxVisuTree, ParentOfAConsumedBodyAndTheSwitchThatKeepsItsBooleanOperationInThePath) {
  const char* const name = "KVOWoxKeepBoolenInPath";
  // The text is copied into the restoring lambda because setenv and unsetenv may invalidate this
  // pointer. Whether the variable was defined is kept apart, so that an undefined one is removed
  // again instead of being given a value.
  const char* inherited = std::getenv(name);
  KVOCallOnExit restore([name, saved = std::string(inherited ? inherited : ""), was = inherited != nullptr] {
    if (was)
      setenv(name, saved.c_str(), 1);
    else
      unsetenv(name);
  });
  struct Case {
    const char* value;  // null: undefined
    std::vector<std::string> path;
  };
  const Case cases[] = {{nullptr, {}}, {"1", {"Add.1"}}, {"", {"Add.1"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value ? std::string("set to '") + c.value + "'" : std::string("undefined"));
    // The variable is changed in this process so that the one started below inherits it.
    if (c.value)
      setenv(name, c.value, 1);
    else
      unsetenv(name);
    KVOExpectInFreshProcess([&c]() -> std::string {
      // The model is built inside the new process, so nothing there has read the switch before.
      KVOVisuTestModel m;
      // The parent comes from the boolean operation's father, whatever the switch.
      Parent p = ParentOf(Unk(m.body2));
      std::string path;
      // Joined only for the failure message; the comparison below uses the list itself.
      for (const std::string& e : p.path) path += " " + e;
      if (p.result != S_OK || p.parent != "PartBody") return "parent " + p.parent;
      if (p.path != c.path) return "path:" + path;
      return "";
    });
  }
}

// The climb out of ordered sets goes on only while the solid-set test answers exactly 1.
TEST(KVOWoxVisuTree, SetTestsAnswerExactlyOneForNo) {
  KVOVisuTestModel m;
  // The ordered set is no solid set, the unordered set is not ordered and the body is no surface
  // set, and each test says so with 1. Reading the answer as a truth value would turn these into
  // yes.
  EXPECT_EQ(1, KVOGofSetServices::IsASolidSet(Unk(m.ogs2)));
  EXPECT_EQ(1, KVOGofSetServices::IsAnOrderedSet(Unk(m.gs4), 0));
  EXPECT_EQ(1, KVOGofSetServices::IsASurfaceSet(Unk(m.body4), 0));
}

TEST(KVOWoxVisuTree, NoParentWithoutFeatureOrFather) {
  KVOVisuTestModel m;
  KVOClassHandle<KVOObject> named(new KVOObject("KVOTestNoFeature"));
  // Null, an object without a feature, and the part, which has no father. The casts give the
  // braced list one common type.
  for (KVOBaseUnknown* object :
       {static_cast<KVOBaseUnknown*>(nullptr), static_cast<KVOBaseUnknown*>(named.get()), Unk(m.part)}) {
    Parent p = ParentOf(object);
    EXPECT_EQ(E_FAIL, p.result);
    EXPECT_EQ("", p.parent);
    EXPECT_TRUE(p.path.empty());
  }
}

// Listing the objects beside a feature needs a real view. The first query, with the view unset,
// resolves to the default 3D view; the second names its view; the third is unset again but follows
// the view the part has just been given.
TEST(KVOWoxVisuTree, ObjectsShownBesideAreListedInTheViewOfTheCurrentWindow) {
  KVOVisuTestModel m;
  ListingViews().clear();  // the bodies asked as the model was built
  ParentOf(Unk(m.besidePoint));
  ParentOf(Unk(m.besidePoint), MfViewForSimulation);
  KVOIWoxPartMultiViewer_var(Unk(m.part))->SetView(MfViewForSimulation, 0);
  ParentOf(Unk(m.besidePoint));
  EXPECT_EQ((std::vector<std::string>{MfDefault3DView, MfViewForSimulation, MfViewForSimulation}),
            ListingViews());
}

TEST(KVOWoxVisuTree, ListingsThatLoopBackEndInFailure) {
  KVOVisuTestModel m;
  // A feature listed beside itself, under a result that stands for it: each step leads back to it.
  KVOSpecFeature* result = m.b.Add(m.partBody, "Solid", "Solid.2");
  KVOSpecFeature* looping = m.b.Add(result, kShownBesideType, "Beside.Loop");
  result->SetFeatureAttr("ResultOf", looping);
  looping->AppendFeatureAttr("After", looping);
  Parent p = ParentOf(Unk(looping));
  EXPECT_EQ(E_FAIL, p.result);
  EXPECT_EQ("", p.parent);
}

namespace {
// Runs either the full or the first-level search. The names are returned on failure too, so that
// callers can check that the feature put in beforehand was removed.
std::vector<std::string> Brothers(bool all, KVOSpecFeature* f, HRESULT expected) {
  KVOListValKVOBaseUnknown_var list;
  list.Append(Var(f));  // the operation starts from an empty list
  HRESULT hr = all ? KVOWoxVisuTree::GetAllVisuBrothers(Var(f), list, MfUnsetView)
                   : KVOWoxVisuTree::GetFirstLevelVisuBrothers(Var(f), list, MfUnsetView);
  EXPECT_EQ(expected, hr);
  std::vector<std::string> out;
  for (int i = 1; i <= list.Size(); ++i) out.push_back(AliasOf(list[i]));
  return out;
}
// The active levels are set through static calls and would outlast the test, so the destructor
// resets them however the test ends.
struct LevelReset {
  ~LevelReset() { KVOUILevelManager::Reset(); }
};
}  // namespace

// Outer lists Inner and P1 before itself and P2 after; Inner lists P3 before and P4 after. The
// first level is the befores followed by the afters, without Outer. Once NEW_VISUCHILDREN is
// active, the full search replaces Inner by P3, Inner, P4, while the first-level search keeps its
// answer.
TEST(KVOWoxVisuTree, BrothersExpandBeforeSelfAfterOnlyWithTheNewBehaviour) {
  KVOVisuTestModel m;
  LevelReset reset;
  KVOSpecFeature* outer = m.b.Add(m.partBody, kShownBesideType, "Outer");
  KVOSpecFeature* inner = m.b.Add(outer, kShownBesideType, "Inner");
  KVOSpecFeature* p1 = m.b.Point(m.gs4, "P1", 0, 0, 0);
  KVOSpecFeature* p2 = m.b.Point(m.gs4, "P2", 0, 0, 0);
  KVOSpecFeature* p3 = m.b.Point(m.gs4, "P3", 0, 0, 0);
  KVOSpecFeature* p4 = m.b.Point(m.gs4, "P4", 0, 0, 0);
  outer->AppendFeatureAttr("Before", inner);
  outer->AppendFeatureAttr("Before", p1);
  outer->AppendFeatureAttr("After", p2);
  inner->AppendFeatureAttr("Before", p3);
  inner->AppendFeatureAttr("After", p4);

  using Names = std::vector<std::string>;
  const Names firstLevel{"Inner", "P1", "P2"};
  EXPECT_EQ(firstLevel, Brothers(false, outer, S_OK));
  EXPECT_EQ(firstLevel, Brothers(true, outer, S_OK));
  KVOUILevelManager::SetActive(KVOUILevelManager::NEW_VISUCHILDREN, true);
  EXPECT_EQ(firstLevel, Brothers(false, outer, S_OK));
  EXPECT_EQ((Names{"P3", "Inner", "P4", "P1", "P2"}), Brothers(true, outer, S_OK));

  // Without listings there are no brothers, and the list is left empty.
  EXPECT_EQ(Names{}, Brothers(false, m.pad1, E_FAIL));
  EXPECT_EQ(Names{}, Brothers(true, m.pad1, E_FAIL));
  // P1 is listed by Outer but lists nothing itself: the relation goes one way, so asking from P1
  // fails.
  EXPECT_EQ(Names{}, Brothers(true, p1, E_FAIL));
  KVOListValKVOBaseUnknown_var none;
  EXPECT_EQ(E_FAIL, KVOWoxVisuTree::GetAllVisuBrothers(NULL_var, none, MfUnsetView));
}

// The representative is the feature that stands for an object in the display. Sketches and
// features that are no geometry stand for themselves. Geometry in a body needs a result in the
// view, and without one the answer is null.
TEST(KVOWoxVisuTree, RepresentativeOfEachKindOfObject) {
  KVOVisuTestModel m;
  KVOSpecFeature* bodyPoint = m.b.Add(m.partBody, "GSMPoint", "Point.InBody");
  KVOSpecFeature* behaviour = m.b.Add(m.partBody, "Behaviour", "Behaviour.1");
  struct Case {
    const char* name;
    KVOSpecFeature* object;
    const char* representative;
  };
  // Geometry under other geometry is represented only if it is a slave. One under a plain point
  // gives its master, Point.GS; one under a sheet-metal root gives Pad.3, the feature directly
  // under the body, not the root.
  const Case cases[] = {
      {"sketch", m.sketch1, "Sketch.1"},
      {"feature that is no geometry", behaviour, "Behaviour.1"},
      {"geometry of a body without a result in the view", bodyPoint, ""},
      // A shape feature is geometry too: without a result of its own it stands for nothing.
      {"shape feature of a body without a result in the view", m.pad1, ""},
      {"geometry in a surface set: a shape", m.gsPoint, "Point.GS"},
      {"geometry under geometry that is no slave", m.pointOnPoint, ""},
      {"slave of a sheet-metal root: its feature under the body", m.slave, "Pad.3"},
      {"slave of other geometry: the master", m.slaveOfPoint, "Point.GS"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.representative, AliasOf(KVOWoxVisuTree::GetVisuRepresentative(Unk(c.object))));
  }
  EXPECT_TRUE(!KVOWoxVisuTree::GetVisuRepresentative(nullptr));
}
