// A scan of a part's history shows at each step the objects visible there, found afresh or moved to.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "KVO3DBagRep.h"
#include "KVOCommandsTestObjects.h"
#include "KVOFeatureCatalog.h"
#include "KVOHSO.h"
#include "KVOI3DGeoVisu.h"
#include "KVOIMechanicalProperties.h"
#include "KVOISO.h"
#include "KVOMfModelScannerStrategy.h"
#include "KVOSpecContainer.h"
#include "KVOTestAliases.h"
#include "KVOTestEnvironment.h"
#include "KVOWoxIsoEnvelope.h"
#include "KVOZOLTServices.h"
#include "KVOZukPartInfrastructureSettingCtrl.h"
#include "KVOZukScanVisu.h"
#include "KVOZukScanVisuServices.h"

namespace {
using List = KVOListValKVOBaseUnknown_var;

// A parameter that another library draws, a bag of its own.
const char* const kShownParameter = "KVOCommandsShownParameter";
// Gives the test parameter type a representation of its own. Each BuildRep returns a new empty
// bag, which is enough here because the tests compare representations by address and not by
// content.
class KVOCommandsParameterVisu : public KVOExtIVisu {
  KVO_DECLARE_CLASS
 public:
  KVORep* BuildRep() override { return new KVO3DBagRep; }
};
KVO_IMPLEMENT_EXTENSION(KVOCommandsParameterVisu, DataExtension, KVOExtIVisu, "KVOCommandsShownParameter")
KVO_TIE_CHAINED(KVOI3DGeoVisu, KVOCommandsParameterVisu)

void EnsureShownParameter() {
  // The catalog outlives a single history, so the first history of the process loads the type and
  // later ones return here.
  if (KVOFeatureCatalog::IsKnown(kShownParameter)) return;
  const std::string file = KVOTestTempDir() + "/KVOCommandsShownParameter.feat";
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before Load reads it.
  std::ofstream(file) << kShownParameter << " : LengthParameter\n";
  std::string error;
  // A failed load throws out of the History constructor, so no test goes on without the type it
  // needs.
  if (!KVOFeatureCatalog::Load(file, error)) throw std::runtime_error(error);
}

// A setting written for the time of a test.
struct Setting {
  // Only the pointer is kept and the destructor uses it again, so the name must outlive the
  // object; the tests pass string literals.
  const char* name;
  Setting(const char* n, int value) : name(n) {
    KVOZukPartInfrastructureSettingCtrl::Instance()->WriteSetting(name, value);
  }
  // Writes 0, not the value found at construction. The controller is shared by the tests of the
  // process, so the setting must not stay on after the scope ends.
  ~Setting() { KVOZukPartInfrastructureSettingCtrl::Instance()->WriteSetting(name, 0); }
};

// The reference planes, a body of a sketch, a pad and a pocket on it, with a length constraint on the
// pad and the pad's length bound to it, and a set of two points and a line; every feature has been shown
// once.
struct History {
  KVOPartBuilder b;
  KVOSpecFeature *sketch, *pad, *pocket, *constraint;
  History() {
    b.ReferencePlanes();
    sketch = b.Sketch(b.MainBody(), "Sketch.1");
    pad = b.Pad(b.MainBody(), "Pad.1", sketch);
    constraint = b.Constraint(pad, "Length.1", pad);
    // Has to come before the next line, which adds a feature of this type.
    EnsureShownParameter();
    // The Constraint attribute is what binds the length to Length.1.
    b.Add(pad, kShownParameter, "Length")->SetFeatureAttr("Constraint", constraint);
    pocket = b.Pocket(b.MainBody(), "Pocket.1", sketch);
    KVOSpecFeature* set = b.Set("Geometrical Set.1", false);
    KVOSpecFeature* p1 = b.Point(set, "Point.1", 0, 0, 0);
    KVOSpecFeature* p2 = b.Point(set, "Point.2", 10, 0, 0);
    b.Line(set, "Line.1", p1, p2);
    // Makes the pocket current again although the set, its points and its line were added after
    // it.
    b.SetCurrent(pocket);
    b.Part()->Update();
    // Asks every feature that has a visualization for its representation; the others give an empty
    // handle and are passed over. OfVisible later reads these representations with GetRep.
    for (KVOSpecFeature* f : b.Document()->GetSpecContainerImpl()->AllFeatures())
      if (KVOI3DGeoVisu_var visu = Unk(f)) visu->GiveRep();
  }
  KVOIPrtPart_var Part() const { return KVOIPrtPart_var(Unk(b.Part())); }
};

// A scan of the history at a step, with what its last build showed.
struct Scan {
  // The scan object receives the address of the strategy member, so strategy is declared first: it
  // is built before visu and, as members are destroyed in reverse order, outlives this handle to
  // it.
  explicit Scan(const History& h)
      : strategy(Unk(h.b.Part())), visu(new KVOZukScanVisu(&strategy, h.Part())) {}
  KVOMfModelScannerStrategy strategy;
  KVOClassHandle<KVOZukScanVisu> visu;
  KVOClassHandle<KVORep> bag;

  // Builds at the step of that alias; false when the scan has none.
  bool BuildAt(const std::string& alias) {
    // The list counts from 1 and so does the position given to the strategy, hence the loop from 1
    // to Size() inclusive.
    const KVOListValKVOISpecObject_var& features = strategy.GetFeatureList();
    for (int i = 1; i <= features.Size(); ++i)
      if (KVOSpecFeature::From(features[i].get())->GetAlias().str() == alias) {
        // The position must be set before BuildRep, which shows the step the strategy is at. A
        // second call on the same Scan keeps the same visu, so that build starts from what the
        // last one showed.
        strategy.SetPosition(i);
        bag = KVOClassHandle<KVORep>(visu->BuildRep());
        return true;
      }
    // An unknown alias leaves the position and the bag as they were.
    return false;
  }
  List Visible() const {
    List visible;
    visu->GetVisibleChildren(visible);
    return visible;
  }
  // The visible objects, in alphabetical order.
  std::string Shown() const {
    std::vector<std::string> names;
    for (const KVOBaseUnknown_var& v : Visible())
      names.push_back(KVOSpecFeature::From(v.get())->GetAlias().str());
    // Sorting makes the text independent of the order in which the scan found or added the
    // objects, so a moved scan can be compared with a fresh one.
    std::sort(names.begin(), names.end());
    std::string text;
    // The separator goes before each name but the first: "Pad.1" then "Sketch.1" gives "Pad.1
    // Sketch.1".
    for (const std::string& n : names) text += (text.empty() ? "" : " ") + n;
    return text;
  }
  // The reps the bag holds, and those the visible objects have.
  std::multiset<KVORep*> InBag() const {
    // A multiset keeps repeats, so a representation put twice in the bag for one visible object
    // makes the comparison with OfVisible fail. With no bag, or a bag without children, the result
    // is empty.
    std::multiset<KVORep*> reps;
    if (const auto* children = bag ? bag->GetChildren() : nullptr)
      for (KVORep* r : *children) reps.insert(r);
    return reps;
  }
  std::multiset<KVORep*> OfVisible() const {
    // Visible objects without a visualization or without a representation add nothing, so this is
    // what the bag should hold when no parameters are shown.
    std::multiset<KVORep*> reps;
    for (const KVOBaseUnknown_var& v : Visible())
      if (KVOI3DGeoVisu_var visu = v; visu)
        if (KVORep* r = visu->GetRep()) reps.insert(r);
    return reps;
  }
};

// The aliases of the objects, in order.
std::string Aliases(const List& objects) {
  return KVOTestAliases(objects);
}
}  // namespace

TEST(KVOZukScanVisu, TheFirstBuildShowsTheObjectsVisibleAtTheStep) {
  struct Case {
    const char* step;
    const char* shown;  // in alphabetical order; the reference planes show at every step
  };
  const Case cases[] = {
      {"Sketch.1", "Sketch.1"},
      {"Pad.1", "Pad.1 Sketch.1"},
      // The pocket hides the pad it is made on.
      {"Pocket.1", "Pocket.1 Sketch.1"},
      {"Point.2", "Pocket.1 Point.1 Point.2 Sketch.1"},
      {"Line.1", "Line.1 Pocket.1 Point.1 Point.2 Sketch.1"},
  };
  for (const Case& c : cases) {
    // A new history and scan for each step, so that the build is the scan's first and has no
    // earlier step to move from.
    History h;
    Scan scan(h);
    ASSERT_TRUE(scan.BuildAt(c.step));
    // The planes can simply be appended: the sort compares characters, and their lowercase first
    // letters come after the capitals of the other aliases.
    EXPECT_EQ(std::string(c.shown) + " xy plane yz plane zx plane", scan.Shown()) << c.step;
    EXPECT_EQ(scan.OfVisible(), scan.InBag()) << c.step;
    // Without this check two empty sets would pass the comparison above.
    EXPECT_FALSE(scan.InBag().empty()) << c.step;
  }
}

TEST(KVOZukScanVisu, ALaterBuildShowsWhatAFirstBuildAtTheNewStepShows) {
  const std::vector<std::string> steps{"Sketch.1", "Pad.1", "Pocket.1", "Point.1", "Point.2", "Line.1"};
  History h;
  // Takes all 36 pairs of the six steps: forward, backward, and from a step to itself.
  for (const std::string& from : steps)
    for (const std::string& to : steps) {
      // Both scans work on the same history. The first is built twice, so its second build has a
      // last step to move from; the other is built once, at the target step.
      Scan moved(h), fresh(h);
      ASSERT_TRUE(moved.BuildAt(from));
      ASSERT_TRUE(moved.BuildAt(to));
      ASSERT_TRUE(fresh.BuildAt(to));
      EXPECT_EQ(fresh.Shown(), moved.Shown()) << from << " to " << to;
      // The names alone would not show a representation left in the bag from the earlier step, or
      // one missing from it, so the bag is compared as well.
      EXPECT_EQ(moved.OfVisible(), moved.InBag()) << from << " to " << to;
    }
}

TEST(KVOZukScanVisu, AStepThatCannotBeMovedToIsBuiltAfresh) {
  History h;
  Scan scan(h);
  // Built while the setting is still off, to give the scan a last step.
  ASSERT_TRUE(scan.BuildAt("Line.1"));
  // With the geometry after the current feature shown, the step cannot be moved from the last one.
  Setting future("DisplayGeometryAfterCurrent", 1);
  // Going back from Line.1 to Pad.1 must drop the pocket, the points and the line, and show again
  // the pad that the pocket had hidden.
  ASSERT_TRUE(scan.BuildAt("Pad.1"));
  EXPECT_EQ("Pad.1 Sketch.1 xy plane yz plane zx plane", scan.Shown());
  EXPECT_EQ(scan.OfVisible(), scan.InBag());
}

TEST(KVOZukScanVisu, TheParametersOfTheStepShowOnlyWhenConstraintsShowUnderGeometry) {
  History h;
  List parameters;
  // Collects the representations the pad's parameters have, to look for them in the bag
  // afterwards.
  KVOZOLTServices(Unk(h.pad)).GetParameters(parameters, 0);
  std::multiset<KVORep*> ofParameters;
  for (const KVOBaseUnknown_var& p : parameters)
    if (KVOI3DGeoVisu_var visu = p; visu)
      if (KVORep* r = visu->GetRep()) ofParameters.insert(r);
  // With no parameter representation the two runs below would expect the same bag and prove
  // nothing.
  ASSERT_FALSE(ofParameters.empty());
  for (int shown : {0, 1}) {
    // Lives for one turn of the loop, so it is written before the scan is made and reset to 0
    // after the check.
    Setting constraints("ConstraintsInGeometry", shown);
    Scan scan(h);
    ASSERT_TRUE(scan.BuildAt("Pad.1"));
    // The visible objects are expected in both runs. With the setting on, the bag must hold the
    // parameters' representations in addition, so it then has more than GetVisibleChildren
    // accounts for.
    std::multiset<KVORep*> expected = scan.OfVisible();
    if (shown) expected.insert(ofParameters.begin(), ofParameters.end());
    EXPECT_EQ(expected, scan.InBag()) << shown;
  }
}

TEST(KVOZukScanVisu,
     ItMayShowThePartsFirstFeaturesItsWorkingSupportsAndEachScannedFeatureAfterWhatItContains) {
  History h;
  KVOSpecFeature* supports = h.b.Add(h.b.Part(), "HYXWSupportSet", "Supports");
  h.b.Add(supports, "HYXWSupport", "Support.1");
  // Contained in the sketch, so it is expected just before Sketch.1 in the list.
  h.b.Add(h.sketch, "SketchOutput", "Output.1");
  Scan scan(h);
  List* under = new List;  // a list the caller held before is replaced
  ASSERT_EQ(S_OK, scan.visu->GetChildrenToVisualizeUnderMyRep(&under, KVOUnicodeString()));
  // The list handed back is the caller's to delete.
  const std::unique_ptr<List> own(under);
  // Support.1 is expected twice: once after the planes, among what is put up front, and once at
  // the end as a scanned feature, after Line.1.
  EXPECT_EQ(
      "xy plane yz plane zx plane Support.1 Output.1 Sketch.1 Pad.1 Pocket.1 Point.1 Point.2 Line.1 "
      "Support.1",
      Aliases(*under));

  // The pointers start non-null, so the checks below show that the calls answering E_FAIL also set
  // them to null.
  List *before = new List, *after = new List, *aggregated = new List;
  EXPECT_EQ(E_FAIL,
            scan.visu->GetChildrenToVisualizeBeforeAndAfterMyRep(&before, &after, KVOUnicodeString()));
  EXPECT_EQ(E_FAIL, scan.visu->GetAggregatedConstraintsAndParameters(&aggregated, KVOUnicodeString()));
  EXPECT_EQ(nullptr, before);
  EXPECT_EQ(nullptr, after);
  EXPECT_EQ(nullptr, aggregated);
}

TEST(KVOZukScanVisu, NothingIsShownWithoutAStrategyOrBeforeTheFirstStep) {
  History h;
  // Without a strategy there is no step to build: BuildRep gives null and the list of children is
  // refused with E_FAIL.
  KVOClassHandle<KVOZukScanVisu> alone(new KVOZukScanVisu(nullptr, h.Part()));
  EXPECT_EQ(nullptr, alone->BuildRep());
  List* under = nullptr;
  EXPECT_EQ(E_FAIL, alone->GetChildrenToVisualizeUnderMyRep(&under, KVOUnicodeString()));
  EXPECT_EQ(nullptr, under);
  Scan scan(h);
  // This scan has a strategy, but SetPosition was never called on it, so there is no step to show
  // yet.
  EXPECT_EQ(nullptr, scan.visu->BuildRep());
  EXPECT_EQ("", Aliases(scan.Visible()));
  // A part that is none: the scan may show nothing.
  KVOClassHandle<KVOZukScanVisu> partless(new KVOZukScanVisu(&scan.strategy, KVOIPrtPart_var()));
  // Unlike a missing strategy, a missing part is not a failure: the answer is S_OK with an empty
  // list, which the caller still has to delete.
  ASSERT_EQ(S_OK, partless->GetChildrenToVisualizeUnderMyRep(&under, KVOUnicodeString()));
  const std::unique_ptr<List> own(under);
  EXPECT_EQ(0, under->Size());
}

TEST(KVOZukScanVisu, TheHighlightOfAnActiveFeatureTakesWhatItContainsTwoPathsEach) {
  History h;
  // Two outputs make three features to highlight, the sketch and what it contains, hence the six
  // paths expected below.
  h.b.Add(h.sketch, "SketchOutput", "Output.1");
  h.b.Add(h.sketch, "SketchOutput", "Output.2");
  Scan scan(h);
  KVOClassHandle<KVOHSO> highlighted(new KVOHSO);
  KVOClassHandle<KVOISO> interactive(new KVOISO);
  const KVOBaseUnknown_var sketch(Unk(h.sketch));
  KVOZukScanVisuServices::UpdateStrategyHighlightElement(sketch, nullptr, scan.visu.get(), highlighted.get(),
                                                         interactive.get());
  ASSERT_EQ(6, highlighted->GetSize());
  // The feature through its envelope in the interactive set, then by its own path; then what it holds.
  std::vector<std::string> leaves;
  for (int i = 1; i <= 6; ++i) {
    auto* path = dynamic_cast<KVOPathElement*>(highlighted->GetElement(i));
    ASSERT_NE(nullptr, path);
    EXPECT_EQ(interactive.get(), path->GetTopElement()) << i;
    // Odd paths go interactive set, envelope, scan, feature, so the scan is third. Even ones have
    // no envelope, so it is second. The cast brings the scan to the pointer type GetElement
    // returns.
    EXPECT_EQ(static_cast<KVOBaseUnknown*>(scan.visu.get()), path->GetElement(i % 2 ? 3 : 2)) << i;
    if (i % 2) {
      ASSERT_EQ(4, path->GetSize());
      auto* envelope = dynamic_cast<KVOWoxIsoEnvelope*>(path->GetElement(2));
      EXPECT_NE(nullptr, envelope) << i;
    }
    // Both paths of a feature end on that feature, so each alias appears twice in a row, the
    // sketch first and its outputs after it.
    leaves.push_back(KVOSpecFeature::From(path->GetLeafElement())->GetAlias().str());
  }
  EXPECT_EQ(
      (std::vector<std::string>{"Sketch.1", "Sketch.1", "Output.1", "Output.1", "Output.2", "Output.2"}),
      leaves);
}

TEST(KVOZukScanVisu, ADeactivatedFeatureOrAMissingSetIsNotHighlighted) {
  History h;
  Scan scan(h);
  KVOClassHandle<KVOHSO> highlighted(new KVOHSO);
  KVOClassHandle<KVOISO> interactive(new KVOISO);
  const KVOBaseUnknown_var pocket(Unk(h.pocket));
  // Each of these three calls lacks one thing, in turn the interactive set, the scan and the
  // object, and none may add a path.
  KVOZukScanVisuServices::UpdateStrategyHighlightElement(pocket, nullptr, scan.visu.get(), highlighted.get(),
                                                         nullptr);
  KVOZukScanVisuServices::UpdateStrategyHighlightElement(pocket, nullptr, nullptr, highlighted.get(),
                                                         interactive.get());
  KVOZukScanVisuServices::UpdateStrategyHighlightElement(KVOBaseUnknown_var(), nullptr, scan.visu.get(),
                                                         highlighted.get(), interactive.get());
  EXPECT_EQ(0, highlighted->GetSize());
  // From here nothing is missing from the call, so only the deactivation can keep the pocket out
  // of the highlight.
  KVOIMechanicalProperties_var(Unk(h.pocket))->InActivate();
  KVOZukScanVisuServices::UpdateStrategyHighlightElement(pocket, nullptr, scan.visu.get(), highlighted.get(),
                                                         interactive.get());
  EXPECT_EQ(0, highlighted->GetSize());
}

TEST(KVOZukScanVisuServices, APathIsTheObjectsOwnOrMadeOnIt) {
  History h;
  // No object gives no path, rather than an empty one.
  EXPECT_EQ(nullptr, KVOZukScanVisuServices::ComputePath(KVOBaseUnknown_var(), nullptr));
  KVOClassHandle<KVOPathElement> path;
  path.Attach(KVOZukScanVisuServices::ComputePath(KVOBaseUnknown_var(Unk(h.pad)), nullptr));
  ASSERT_TRUE(path);
  // Joins the aliases from the top of the path to its leaf: the part, the body, then the pad.
  EXPECT_EQ("Part1 PartBody Pad.1", [&] {
    List elements;
    for (int i = 1; i <= path->GetSize(); ++i) elements.Append(KVOBaseUnknown_var(path->GetElement(i)));
    return Aliases(elements);
  }());
  // An object with no path of its own gets one of itself alone.
  KVOClassHandle<KVOHSO> set(new KVOHSO);
  // A highlight set serves as the object without a path, so the result has one element, which is
  // also its leaf.
  path.Attach(KVOZukScanVisuServices::ComputePath(KVOBaseUnknown_var(set.get()), nullptr));
  ASSERT_TRUE(path);
  EXPECT_EQ(1, path->GetSize());
  EXPECT_EQ(set.get(), path->GetLeafElement());
}
