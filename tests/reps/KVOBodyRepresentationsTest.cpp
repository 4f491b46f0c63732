// The body letter: what a body's bag shows for the current feature and the display settings, its main
// solid and candidates, ordered sets through the linear-body service, the update-needed colour of the
// main solid, the spreading of attribute refreshes, the monitor's counters, and what a build that
// throws leaves behind.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "KVOBaseUnknown_WR.h"
#include "KVOCallOnExit.h"
#include "KVOError.h"
#include "KVOExtIVisuChildren.h"
#include "KVOFeatureCatalog.h"
#include "KVOGetUpdateNeededRGB.h"
#include "KVOIMechanicalVisu.h"
#include "KVOIMfViewResult.h"
#include "KVOIModelEvents.h"
#include "KVOISolidToolVisu.h"
#include "KVOIUpdateError.h"
#include "KVOIVisProperties.h"
#include "KVOIVisuChildren.h"
#include "KVOIWoxPartMultiViewer.h"
#include "KVOMechGeomVisu.h"
#include "KVOMechToolVisu.h"
#include "KVOMfGetDiezele.h"
#include "KVOMfModel.h"
#include "KVOMfViewDefs.h"
#include "KVOMfVisuModes.h"
#include "KVOObject.h"
#include "KVOOmbMonitor.h"
#include "KVOPartBuilder.h"
#include "KVORepsTestObjects.h"
#include "KVOShowAttribut.h"
#include "KVOSpecNewEvents.h"
#include "KVOTestEnvironment.h"
#include "KVOVisManager.h"
#include "KVOWoxGeomVisuAbstract.h"
#include "KVOWoxSimulationServices.h"
#include "KVOWoxToolVisu.h"
#include "KVOWoxVisuManage.h"
#include "KVOWoxVisuManageInternal.h"
#include "KVOZukPartInfrastructureSettingCtrl.h"

namespace {
const KVOUnicodeString kView(MfDefault3DView);
const char* const kRefusingType = "KVORepsRefusingPoint";
// Shared by all tests of the process: a test that sets it must clear it on every way out, or later
// builds of a refusing point throw too. The tests leave that to a KVOCallOnExit.
bool g_refuse = false;

// A point whose visualisation children cannot be told while g_refuse is set: the modeler's error comes
// out of the body's build.
class KVORepsRefusingChildren : public KVOExtIVisuChildren {
  KVO_DECLARE_CLASS
 public:
  HRESULT GetChildrenToVisualizeBeforeAndAfterMyRep(KVOListValKVOBaseUnknown_var** before,
                                                    KVOListValKVOBaseUnknown_var** after,
                                                    const KVOUnicodeString& view) override {
    // The exception is a pointer to a heap object, so a handler has to catch KVOError* and not a
    // reference.
    if (g_refuse) throw new KVOError(KVOUnicodeString("the children cannot be told"));
    // With the flag down the base class answers, and the point is built like any other point.
    return KVOExtIVisuChildren::GetChildrenToVisualizeBeforeAndAfterMyRep(before, after, view);
  }
};
// The string must stay equal to kRefusingType: the type is declared under that constant, and the
// extension is attached to the type by this name.
KVO_IMPLEMENT_EXTENSION(KVORepsRefusingChildren, OtherExtension, KVOExtIVisuChildren, "KVORepsRefusingPoint")
KVO_BOA(KVOIVisuChildren, KVORepsRefusingChildren)

// Declares a kind of point of the test's own, once per process.
void EnsurePointType(const char* type) {
  // More than one test asks for the same type in one process, so a second call must return before
  // it writes and loads the file again.
  if (KVOFeatureCatalog::IsKnown(type)) return;
  const std::string file = KVOTestTempDir() + "/" + type + ".feat";
  // The file holds one line, such as "KVORepsRefusingPoint : GSMPoint". The temporary stream
  // closes it at the end of this statement, before the catalogue loads it below.
  std::ofstream(file) << type << " : GSMPoint\n";
  std::string error;
  // An exception ends the calling test as well. A fatal gtest assertion would return from this
  // helper alone and let the test go on without the type.
  if (!KVOFeatureCatalog::Load(file, error)) throw std::runtime_error(error);
}

// Holds a display setting at a value for the length of a scope. The end of the scope writes 0 and
// not the earlier value, so the tests take 0 as the resting state, and two objects of the same
// name must not be nested. A copy would write 0 as well when it dies, which is why lists of these
// hold pointers.
struct Setting {
  const char* name;
  Setting(const char* n, int value) : name(n) {
    KVOZukPartInfrastructureSettingCtrl::Instance()->WriteSetting(name, value);
  }
  ~Setting() {
    // The cases that need no setting give a null name; there is nothing to write back for them.
    if (name) KVOZukPartInfrastructureSettingCtrl::Instance()->WriteSetting(name, 0);
  }
};
const char* const kOnlyCurrentSolid = "OnlyCurrentSolidSetInGeometry";
const char* const kOnlyCurrentBody = "OnlyCurrentOperatedSolidSetInGeometry";
const char* const kFutureGeometry = "DisplayGeometryAfterCurrent";
const char* const kParameters = "ParametersInGeometry";

// Goes from the feature to its envelope and from there to the letter. The result is null when the
// feature has no such envelope or when its letter is of another class; most callers use it
// unchecked, so they must pass a body or a set.
KVOMechToolVisu* LetterOf(KVOSpecFeature* f) {
  auto* envelope = EnvelopeOf<KVOWoxToolVisuAbstract>(f);
  return envelope ? dynamic_cast<KVOMechToolVisu*>(envelope->GetLetter()) : nullptr;
}

std::string MainSolidOf(KVOSpecFeature* body, const char* view = MfDefault3DView) {
  KVOISolidToolVisu_var perView(Unk(body));
  // Two different answers: "none" says that the feature has no per-view interface at all, while a
  // body that has the interface but no main solid gives "null", the text of AliasOf for a null
  // object.
  if (!perView) return "none";
  KVOBaseUnknown_var solid;
  perView->GetMainSolid(solid, KVOUnicodeString(view));
  return AliasOf(solid.get());
}

// A solid body of a pad and two pockets on a sketch with a geometrical set nested in it, and an ordered
// set of two points, a line on them and a split that modifies the line; updated.
struct Model {
  // The members below are initialised in the order of their declaration and each one uses those
  // above it: the builder must stay first, the sketch before the pad and pockets, the points
  // before the line. This order also gives the features their place in the body and in the set.
  KVOPartBuilder b;
  KVOSpecFeature* body = b.MainBody();
  KVOSpecFeature* sketch = b.Sketch(body, "Sketch.1");
  KVOSpecFeature* pad = b.Pad(body, "Pad.1", sketch);
  KVOSpecFeature* pocket1 = b.Pocket(body, "Pocket.1", sketch);
  KVOSpecFeature* pocket2 = b.Pocket(body, "Pocket.2", sketch);
  KVOSpecFeature* gs = b.Set("GS.1", false, body);
  KVOSpecFeature* point = b.Point(gs, "Point.1", 0, 0, 0);
  KVOSpecFeature* ogs = b.Set("OGS.1", true);
  KVOSpecFeature* p1 = b.Point(ogs, "P1", 0, 0, 0);
  KVOSpecFeature* p2 = b.Point(ogs, "P2", 10, 0, 0);
  KVOSpecFeature* line = b.Line(ogs, "Line.1", p1, p2);
  // Calls a member function while the object is still being initialised. It reads b, ogs and line,
  // so this member has to stay below all three.
  KVOSpecFeature* split = Split();

  Model() {
    // The last pocket is current when a test starts, so the body is complete and the ordered set
    // lies after the current feature.
    b.SetCurrent(pocket2);
    KVOISpecObject_var(Unk(b.Part()))->Update();
  }
  KVOSpecFeature* Split() {
    KVOSpecFeature* s = b.Add(ogs, "GSMLine", "Split.1");
    // The main input is what makes this GSMLine a modification of Line.1. Without it the split
    // would stand beside the line and not hide it.
    KVOMfModel::SetMainInput(s, line);
    return s;
  }
  // The body's rep as the viewer asks for it, built anew.
  KVORep* Build(KVOSpecFeature* tool) {
    KVOI3DGeoVisu_var visu(Unk(tool));
    // Marks the held rep stale so that GiveRep builds again; otherwise a change of the current
    // feature or of a setting could be answered with the earlier rep. The rep returned stays with
    // the visualisation, and callers don't release it.
    visu->SetRepNotUpToDate();
    return visu->GiveRep();
  }
};
}  // namespace

// One model goes through all cases, and each case compares four results of the same build. With
// Pocket.1 current, the candidates are the solids up to it, "Pad.1 Pocket.1"; the last of them is
// the main solid, and Pocket.2 is left out. The visible children are then the sketch, the nested
// set and that main solid, and the bag holds KVOGeoBody as well, for the body's result.
TEST(KVOMechToolVisu, TheBodyShowsItsChildrenAndMainSolidByTheSettingsAndThePlaceOfTheCurrentFeature) {
  Model m;
  struct Case {
    const char* name;
    KVOSpecFeature* Model::*current;
    const char* setting;
    const char *visible, *candidates, *mainSolid, *shown;
  };
  // "PartBody" results: the body's result shown for its solid features, once.
  const Case cases[] = {
      {"in the body", &Model::pocket1, nullptr, "Sketch.1 GS.1 Pocket.1", "Pad.1 Pocket.1", "Pocket.1",
       "Sketch.1 KVOGeoBody GS.1 Pocket.1"},
      {"in the nested set", &Model::point, nullptr, "Sketch.1 GS.1 Pocket.2", "Pad.1 Pocket.1 Pocket.2",
       "Pocket.2", "Sketch.1 KVOGeoBody GS.1 Pocket.2"},
      {"outside", &Model::p1, nullptr, "Sketch.1 GS.1 Pocket.2", "Pad.1 Pocket.1 Pocket.2", "Pocket.2",
       "Sketch.1 KVOGeoBody GS.1 Pocket.2"},
      {"in the body, only current body", &Model::pocket1, kOnlyCurrentBody, "Sketch.1 GS.1 Pocket.1",
       "Pad.1 Pocket.1", "Pocket.1", "Sketch.1 KVOGeoBody GS.1 Pocket.1"},
      // Only nested sets (marked stale) and the results of solid features: no feature, no main solid.
      {"outside, only current body", &Model::p1, kOnlyCurrentBody, "GS.1", "", "null", "KVOGeoBody GS.1"},
      {"in the body, only current solid", &Model::pocket1, kOnlyCurrentSolid, "Sketch.1 GS.1 Pocket.1",
       "Pad.1 Pocket.1", "Pocket.1", "Sketch.1 KVOGeoBody GS.1 Pocket.1"},
      // Under the same top body but in another set: no candidates at all.
      {"in the nested set, only current solid", &Model::point, kOnlyCurrentSolid, "Sketch.1 GS.1", "", "null",
       "Sketch.1 KVOGeoBody GS.1"},
      {"outside, only current solid", &Model::p1, kOnlyCurrentSolid, "Sketch.1 GS.1 Pocket.2",
       "Pad.1 Pocket.1 Pocket.2", "Pocket.2", "Sketch.1 KVOGeoBody GS.1 Pocket.2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Lives for one turn of the loop, so the setting is back at 0 before the next case is built.
    Setting setting(c.setting, 1);
    m.b.SetCurrent(m.*c.current);
    // The build has to come before the lists are read: it is what fills them for the present place
    // of the current feature.
    KVORep* bag = m.Build(m.body);
    KVOMechToolVisu* letter = LetterOf(m.body);
    ASSERT_NE(nullptr, letter);
    EXPECT_EQ(c.visible, AliasesOf(letter->ReadListOfVisibleChildren()));
    EXPECT_EQ(c.candidates, AliasesOf(letter->ReadListOfMainSolids()));
    EXPECT_EQ(c.mainSolid, MainSolidOf(m.body));
    EXPECT_EQ(c.shown, AliasesShown(bag));
    // A build that left the nesting counter raised would show here, before it could disturb the
    // next case.
    EXPECT_EQ(1, KVOQXVisu::IsBuildFree());
  }
}

// SetCurrent is not called, so the part has no current feature. The set does have a point, which
// must not appear: the bag comes back empty but not null, and carries the identifier that ties it
// to its set.
TEST(KVOMechToolVisu, WithoutCurrentFeatureABodyGetsAnEmptyBagStampedWithItsIdentifier) {
  KVOPartBuilder b;
  KVOSpecFeature* set = b.Set("GS.1", false);
  b.Point(set, "Point.1", 0, 0, 0);
  // BuildRep is called directly and not through GiveRep, so the bag is the test's own: the handle
  // keeps it, and the test destroys it at the end.
  KVOClassHandle<KVORep> bag(KVOI3DGeoVisu_var(Unk(set))->BuildRep());
  ASSERT_TRUE(bag);
  EXPECT_EQ("", AliasesShown(bag.get()));
  EXPECT_EQ(KVOMfGetDiezele(Unk(set)), bag->GetVAVId());
  EXPECT_EQ(1, bag->GetNamingContext());
  bag->Destroy();
}

// The set holds P1, P2, Line.1 and Split.1 in this order. With Line.1 current the split lies after
// it and stays out; with Split.1 current the split takes the place of the line, giving "P1 P2
// Split.1". In all these cases the bag shows just what the list of visible children names.
TEST(KVOMechToolVisu, TheOrderedSetShowsWhatTheLinearBodyServiceDeclaresVisible) {
  Model m;
  struct Case {
    KVOSpecFeature* Model::*current;
    const char *visible, *shown;
  };
  const Case cases[] = {
      {&Model::p2, "P1 P2", "P1 P2"},
      {&Model::line, "P1 P2 Line.1", "P1 P2 Line.1"},
      // The split hides the line it modifies.
      {&Model::split, "P1 P2 Split.1", "P1 P2 Split.1"},
      // An ordered set after the current feature shows nothing.
      {&Model::pocket1, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(AliasOf(Unk(m.*c.current)));
    m.b.SetCurrent(m.*c.current);
    KVORep* bag = m.Build(m.ogs);
    EXPECT_EQ(c.visible, AliasesOf(LetterOf(m.ogs)->ReadListOfVisibleChildren()));
    EXPECT_EQ(c.shown, AliasesShown(bag));
  }
}

TEST(KVOMechToolVisu, AModificationWithoutGeometryShowsWithItsNearestMainInputThatHasSome) {
  Model m;
  // Two modifications on the split that give no geometry of their own (joins of nothing).
  KVOSpecFeature* trim1 = m.b.Add(m.ogs, "HYXGeom", "Trim.1");
  // Builds the chain Trim.2 to Trim.1 to Split.1 by main inputs. Trim.2 has no geometry, so the
  // walk goes to its input; Trim.1 has none either, so it goes on to Split.1, which has some and
  // ends it. The expected order puts Split.1 after Trim.2, because it is added on behalf of
  // Trim.2.
  KVOMfModel::SetMainInput(trim1, m.split);
  KVOSpecFeature* trim2 = m.b.Add(m.ogs, "HYXGeom", "Trim.2");
  KVOMfModel::SetMainInput(trim2, trim1);
  m.b.SetCurrent(trim2);
  KVOISpecObject_var(Unk(m.b.Part()))->Update();
  // Trim.1 was shown on the way and taken out again.
  EXPECT_EQ("P1 P2 Trim.2 Split.1", AliasesShown(m.Build(m.ogs)));
  EXPECT_EQ("P1 P2 Trim.2 Split.1", AliasesOf(LetterOf(m.ogs)->ReadListOfVisibleChildren()));

  // An input shown already (for Trim.2) ends the walk: nothing more is shown for the modification.
  KVOSpecFeature* other = m.b.Add(m.ogs, "HYXGeom", "Other.1");
  // Other.1 modifies the same split that Trim.2 has brought in already. Split.1 must therefore
  // stay listed once, in its earlier place, with Other.1 alone added at the end.
  KVOMfModel::SetMainInput(other, m.split);
  m.b.SetCurrent(other);
  KVOISpecObject_var(Unk(m.b.Part()))->Update();
  EXPECT_EQ("P1 P2 Trim.2 Split.1 Other.1", AliasesShown(m.Build(m.ogs)));
}

TEST(KVOMechToolVisu, TheBuildModeOfTheLinearBodyFollowsTheSettings) {
  Model m;
  // The line is current, so the split lies in the future. With future geometry displayed the split
  // shows and hides the line, hence "P1 P2 Split.1" where the other cases give "P1 P2 Line.1".
  m.b.SetCurrent(m.line);
  struct Case {
    std::vector<const char*> settings;
    const char* visible;
  };
  // Only current body with the current feature in the set shows it as usual; future geometry shows all.
  const Case cases[] = {
      {{}, "P1 P2 Line.1"},
      {{kOnlyCurrentBody}, "P1 P2 Line.1"},
      {{kFutureGeometry}, "P1 P2 Split.1"},
      {{kOnlyCurrentSolid, kFutureGeometry}, "P1 P2 Split.1"},
  };
  for (const Case& c : cases) {
    // Pointers keep each setting in one place while the vector grows. Held by value, a setting
    // moved to new storage would have its old copy destroyed, and that would write 0 in the middle
    // of the case.
    std::vector<std::unique_ptr<Setting>> on;
    for (const char* s : c.settings) on.push_back(std::make_unique<Setting>(s, 1));
    m.Build(m.ogs);
    EXPECT_EQ(c.visible, AliasesOf(LetterOf(m.ogs)->ReadListOfVisibleChildren())) << c.settings.size();
  }
  // With only current body and the current feature outside, nothing.
  Setting onlyBody(kOnlyCurrentBody, 1);
  // The current feature now lies in the solid body, outside the set. The setting above stays on up
  // to the end of the test.
  m.b.SetCurrent(m.pocket2);
  EXPECT_EQ("", AliasesShown(m.Build(m.ogs)));
}

// Counter 21 counts main builds, 22 linear builds and 23 applications of attributes. A solid body
// raises the first and an ordered set the second, never both, while applying attributes alone must
// raise neither.
TEST(KVOMechToolVisu, TheMonitorCountsMainBuildsLinearBuildsAndAttributeApplications) {
  // A body and an ordered set with nothing nested: each build counts its own.
  KVOPartBuilder b;
  KVOSpecFeature* sketch = b.Sketch(b.MainBody(), "Sketch.1");
  KVOSpecFeature* pad = b.Pad(b.MainBody(), "Pad.1", sketch);
  KVOSpecFeature* ogs = b.Set("OGS.1", true);
  b.Point(ogs, "P1", 0, 0, 0);
  b.SetCurrent(pad);
  KVOISpecObject_var(Unk(b.Part()))->Update();
  auto build = [](KVOSpecFeature* tool) {
    KVOI3DGeoVisu_var visu(Unk(tool));
    visu->SetRepNotUpToDate();
    visu->GiveRep();
  };
  struct Case {
    const char* name;
    std::function<void()> step;
    long mainBuilds, linearBuilds, applications;
  };
  const Case cases[] = {
      {"solid body", [&] { build(b.MainBody()); }, 1, 0, 1},
      {"ordered set", [&] { build(ogs); }, 0, 1, 1},
      {"attributes alone", [&] { LetterOf(b.MainBody())->SetGraphicAttribut(); }, 0, 0, 1},
      {"attributes through the envelope",
       [&] {
         EnvelopeOf<KVOWoxToolVisuAbstract>(b.MainBody())
             ->ApplyGraphicAttribut(1, 1, NULL_var, nullptr, nullptr);
       },
       0, 0, 1},
  };
  // Builds the body once before counting starts, so whatever comes with its first build is not
  // charged to the first case.
  build(b.MainBody());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The counters belong to the process and hold what earlier tests added, so a case compares the
    // difference and not the value.
    const long main = KVOOmbMonitor::Get(21), linear = KVOOmbMonitor::Get(22),
               applied = KVOOmbMonitor::Get(23);
    c.step();
    EXPECT_EQ(c.mainBuilds, KVOOmbMonitor::Get(21) - main);
    EXPECT_EQ(c.linearBuilds, KVOOmbMonitor::Get(22) - linear);
    // The body's own application, and those of the geometry it refreshes.
    EXPECT_LE(c.applications, KVOOmbMonitor::Get(23) - applied);
  }
}

// Reads the colour four times: none of the staleness may show before the solid is marked, nor
// while the mode is Rebuild, and only the last application, back in Normal mode, may give the
// update-needed colour.
TEST(KVOMechToolVisu, AStaleMainSolidTakesTheUpdateNeededColourOutsideAnUpdate) {
  Model m;
  m.b.SetCurrent(m.pocket2);
  m.Build(m.body);
  ASSERT_EQ("Pocket.2", MainSolidOf(m.body));
  // The mesh colour of the topological body the main solid shows.
  auto colour = [&m] {
    // Goes from the feature to its result in the unset view, then to the bodies inside it. The
    // colour sits on the rep of the topological body, not on the rep of the feature, so asking
    // Pocket.2 itself would not do.
    KVOISpecObject_var result =
        KVOIMfViewResult_var(Unk(m.pocket2))->GetResult(KVOUnicodeString(MfUnsetView));
    KVOListValKVOBaseUnknown_var bodies;
    if (result) result->ListObjectsOfClass("KVOBody", bodies);
    // These lists count from 1, so this is the first body. A result without bodies gives "none".
    KVORep* drawn = bodies.Size() > 0 ? KVOI3DGeoVisu_var(bodies[1].get())->GiveRep() : nullptr;
    if (!drawn) return std::string("none");
    unsigned r = 0, g = 0, b = 0;
    drawn->GetGraphicAttributes(KVOVPMesh).GetColor(r, g, b);
    return std::to_string(r) + "," + std::to_string(g) + "," + std::to_string(b);
  };
  unsigned r = 255, g = 0, b = 0;
  KVOGetUpdateNeededRGB(r, g, b);
  const std::string updateNeeded = std::to_string(r) + "," + std::to_string(g) + "," + std::to_string(b);
  LetterOf(m.body)->SetGraphicAttribut();
  const std::string own = colour();
  // If the two colours were equal from the start, the last comparison would hold without any
  // recolouring.
  EXPECT_NE(updateNeeded, own);

  // Marking the feature is not enough to recolour it here; the colour is decided when the
  // attributes are next applied, so each check below applies them first.
  m.pocket2->MarkOutOfDate();
  {
    // While an update runs the body keeps its colour.
    KVOWoxVisuManageInternal::GetIt();  // the mode is kept by the instance
    KVOWoxVisuManage::SetVisuMode(KVOWoxVisuManage::Rebuild);
    // Puts Normal back at the end of this block. The last application stands outside the braces
    // for that reason: inside them it would still run in Rebuild mode and keep the old colour.
    KVOCallOnExit normal([] { KVOWoxVisuManage::SetVisuMode(KVOWoxVisuManage::Normal); });
    LetterOf(m.body)->SetGraphicAttribut();
    EXPECT_EQ(own, colour());
  }
  LetterOf(m.body)->SetGraphicAttribut();
  EXPECT_EQ(updateNeeded, colour());
}

// Each row gives the status set on the parent, the child asked about, whether the refresh reaches
// it, and the status its envelope is left with. For example, under ZOLTPropagateTools the nested
// set is reached and left with 2, while the sketch is not reached and, having no envelope, gives
// -1. The sketch is reached under ZOLTPropagateAll alone.
TEST(KVOMechToolVisu, TheRefreshReachesChildrenByThePropagationStatus) {
  Model m;
  KVOSpecFeature* nestedBody = m.b.Add(m.body, "MechanicalTool", "Body.3");
  KVOSpecFeature* ogs = m.b.Set("OGS.2", true, m.body);
  KVOWoxToolVisuAbstract* envelope = EnvelopeOf<KVOWoxToolVisuAbstract>(m.body);
  KVOMechToolVisu* letter = LetterOf(m.body);
  struct Case {
    ZOLTPropagationStatus status;
    KVOSpecFeature* child;
    int reached;
    int statusLeft;  // on the child's envelope; -1 when it has none
  };
  const Case cases[] = {
      {ZOLTPropagateAll, nestedBody, 1, 1},   {ZOLTPropagateAll, m.gs, 1, 0},
      {ZOLTPropagateAll, ogs, 1, 0},          {ZOLTPropagateAll, m.sketch, 1, -1},
      {ZOLTPropagateTools, nestedBody, 1, 1}, {ZOLTPropagateTools, m.gs, 1, 2},
      {ZOLTPropagateTools, ogs, 1, 2},        {ZOLTPropagateTools, m.sketch, 0, -1},
      {ZOLTPropagateSets, nestedBody, 1, 1},  {ZOLTPropagateSets, m.gs, 1, 1},
      {ZOLTPropagateSets, ogs, 1, 1},         {ZOLTPropagateSets, m.sketch, 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.status) + " " + AliasOf(Unk(c.child)));
    auto* child = EnvelopeOf<KVOWoxToolVisuAbstract>(c.child);
    // Every case starts the child from the same status. The set still ends with 0, 2 or 1
    // depending on its parent, which shows that CanPropagateTo is no mere question: it also writes
    // the status the child passes on.
    if (child) child->SetPropagationStatus(ZOLTPropagateTools);
    envelope->SetPropagationStatus(c.status);
    KVOIVisu_var visu;
    EXPECT_EQ(c.reached, letter->CanPropagateTo(KVOBaseUnknown_var(Unk(c.child)), visu));
    EXPECT_EQ(c.statusLeft, child ? static_cast<int>(child->GetPropagationStatus()) : -1);
  }
  // Leaves the body's envelope with ZOLTPropagateTools and not with the status of the last case.
  envelope->SetPropagationStatus(ZOLTPropagateTools);
}

TEST(KVOMechToolVisu, ABuildThatThrowsLeavesTheNestingCounterAndTheBuildStatusAsTheyWere) {
  EnsurePointType(kRefusingType);
  Model m;
  m.b.Add(m.body, kRefusingType, "Refusing.1");
  KVOWoxToolVisuAbstract* envelope = EnvelopeOf<KVOWoxToolVisuAbstract>(m.body);
  // With the flag down the body builds even with the refusing point in it. The failures below
  // therefore come from the refusal and not from the extra feature.
  ASSERT_NE(nullptr, envelope->GiveRep());
  g_refuse = true;
  KVOCallOnExit accept([] { g_refuse = false; });
  // The envelope's guard flushes the modeler's error; the counter and the status come back.
  envelope->SetRepNotUpToDate();
  // Two ways into the build are tried, GiveRep here and GetRep below, each after the rep is marked
  // stale again. The exception must not reach the test: both answer with a null rep, and the
  // nesting counter has to be free after each.
  EXPECT_EQ(nullptr, envelope->GiveRep());
  EXPECT_EQ(1, KVOQXVisu::IsBuildFree());
  envelope->SetRepNotUpToDate();
  EXPECT_EQ(nullptr, envelope->GetRep());
  EXPECT_EQ(1, KVOQXVisu::IsBuildFree());
  // A status left at another value would change how the next build runs, so it is checked along
  // with the counter.
  EXPECT_EQ(ZOLTBuildNormal, envelope->GetBuildStatus());
}

TEST(KVOMechToolVisu, NoLetterCallbackOutlivesItsReleaseWhateverViewItFollowedASolidIn) {
  Model m;
  m.Build(m.body);
  KVOMechToolVisu* letter = LetterOf(m.body);
  // There must be callbacks to release, or the zero at the end would prove nothing.
  ASSERT_GT(letter->CountCallbacks(), 0);
  // The main solid followed in another view than the envelope's own.
  letter->SetMainSolidInView(KVOBaseUnknown_var(Unk(m.pad)), KVOUnicodeString(MfUnfoldedView));
  // The release has to find the callbacks of every view, the unfolded one included. One left
  // behind would point at a letter that has already let go of its data.
  letter->ReleaseLetterData();
  EXPECT_EQ(0, letter->CountCallbacks());
}

TEST(KVOMechToolVisu, ANestedBodyThatIsItsOwnTopShapeBodyKeepsItsLists) {
  Model m;
  m.b.SetCurrent(m.pocket2);
  m.Build(m.body);
  KVOMechToolVisu* letter = LetterOf(m.body);
  const std::string visible = AliasesOf(letter->ReadListOfVisibleChildren());
  const std::string solids = AliasesOf(letter->ReadListOfMainSolids());
  KVOBaseUnknown_var tool;
  // Returns 0 and must leave both lists alone: the body is its own top shape body, so there is no
  // other body to receive the solid. The lists were copied as text beforehand, because the
  // pointers lead to the letter's own lists and would follow any change.
  EXPECT_EQ(0, letter->HandOverMainSolid(KVOUnicodeString(MfDefault3DView), 0,
                                         KVOBaseUnknown_var(Unk(m.pocket2)), tool));
  EXPECT_EQ(visible, AliasesOf(letter->ReadListOfVisibleChildren()));
  EXPECT_EQ(solids, AliasesOf(letter->ReadListOfMainSolids()));
}

TEST(KVOMechToolVisu, SortedVisibleChildrenFollowTheBodysOrderAndDropWhatIsNoChild) {
  Model m;
  m.Build(m.body);
  KVOMechToolVisu* letter = LetterOf(m.body);
  KVOListValKVOBaseUnknown_var* visible = letter->ReadListOfVisibleChildren();
  ASSERT_NE(nullptr, visible);
  // The pointer leads to the letter's own list, so filling it here changes what the sort works on.
  // The order given is GS.1, P1, Sketch.1, Pad.1; the sort puts the sketch, pad and set in the
  // order the body holds them and drops P1, which is a child of OGS.1.
  visible->RemoveAll();
  for (KVOSpecFeature* f : {m.gs, m.p1, m.sketch, m.pad}) visible->Append(KVOBaseUnknown_var(Unk(f)));
  letter->SortVisibleChildren();
  EXPECT_EQ("Sketch.1 Pad.1 GS.1", AliasesOf(visible));
}

TEST(KVOMechToolVisu, TheSimulationViewWithoutSimulatedObjectBuildsNothing) {
  Model m;
  KVOMechToolVisu* letter = LetterOf(m.body);
  KVOIWoxPartMultiViewer_var viewer(Unk(m.b.Part()));
  ASSERT_TRUE(viewer);
  // The part must be in the simulation view when the letter builds, and the guard below puts the
  // unset view back however the test ends.
  viewer->SetView(KVOUnicodeString(MfViewForSimulation), 0);
  KVOCallOnExit back([&viewer] { viewer->SetView(KVOUnicodeString(MfUnsetView), 0); });
  // The simulated object is kept for the whole process, so one left by an earlier test has to be
  // cleared here.
  KVOWoxSimulationServices::SetSimulatedObject(NULL_var);
  KVOClassHandle<KVO3DBagRep> bag(new KVO3DBagRep);
  // The letter fills a bag handed to it. It answers 0 and leaves the bag empty, although the body
  // has children to show.
  EXPECT_EQ(0, letter->BuildBodyRep(bag.get()));
  EXPECT_EQ("", AliasesShown(bag.get()));
}

// "NO_REP_FOR_NS_BODY" is read when the library loads: the check runs in a process started with it.
TEST(KVOMechToolVisu, WithNoRepForNoShowBodiesAHiddenGeometricalSetShowsNothingAndABodyIsUnaffected) {
  // Set before the new process starts, so that the process inherits it. Setting it inside the
  // lambda would be too late for a value read at load time.
  setenv("NO_REP_FOR_NS_BODY", "1", 1);
  // The checks report by text: each one that does not hold adds a phrase to the string, and the
  // string stays empty when all hold.
  KVOExpectInFreshProcess([]() -> std::string {
    Model m;
    m.b.SetCurrent(m.point);
    KVOVisPropertiesValues hidden;
    hidden.SetShowAttr(KVONoShow);
    for (KVOSpecFeature* f : {m.gs, m.ogs, m.body})
      KVOIVisProperties_var(Unk(f))->SetPropertiesAtt(hidden, KVOVPShow, 0, 0, 0);
    std::string failed;
    if (const std::string gs = AliasesShown(m.Build(m.gs)); !gs.empty()) failed += "set shows " + gs + "; ";
    // The split is made current so that the ordered set would have something to show. With the
    // current feature still in the body's nested set, OGS.1 would be empty anyway and the check
    // would say nothing about the switch.
    m.b.SetCurrent(m.split);
    if (const std::string ogs = AliasesShown(m.Build(m.ogs)); !ogs.empty())
      failed += "ordered set shows " + ogs + "; ";
    // The body was hidden like the two sets, but it is a solid body: its sketch must still be
    // found in the bag.
    if (AliasesShown(m.Build(m.body)).find("Sketch.1") == std::string::npos)
      failed += "the body lost its children";
    return failed;
  });
  // Keeps the variable from reaching processes that later tests start.
  unsetenv("NO_REP_FOR_NS_BODY");
}

// ---- the body envelope and its simulation ----

namespace {
std::string ViewOf(KVOSpecFeature* part) {
  KVOIWoxPartMultiViewer_var viewer(Unk(part));
  return viewer ? viewer->GetView().str() : "none";
}
}  // namespace

// During a simulation the envelope works with another letter and the part with another view. Each
// case sets the view the part has before, simulates the body at the pad, and then expects the same
// letter pointer, the same view and a free build counter, whether the result is S_OK or E_FAIL.
TEST(KVOWoxToolVisuAbstract, ASimulationGivesTheLetterAndThePartsViewBackWhateverItsEnd) {
  EnsurePointType(kRefusingType);
  Model m;
  m.b.SetCurrent(m.pocket1);
  KVOWoxToolVisuAbstract* envelope = EnvelopeOf<KVOWoxToolVisuAbstract>(m.body);
  KVOQXVisu* owned = envelope->GetLetter();
  KVOIWoxPartMultiViewer_var viewer(Unk(m.b.Part()));
  struct Case {
    const char* name;
    const char* view;  // the part's view before
    bool refused;
    HRESULT result;
  };
  const Case cases[] = {
      {"every window its own view", MfUnsetView, false, S_OK},
      {"one view", MfDefault3DView, false, S_OK},
      {"a build the platform refuses", MfUnsetView, true, E_FAIL},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    viewer->SetView(KVOUnicodeString(c.view), 0);
    // The refusing point is added for the failing case alone. In the other two cases the body is
    // the plain one of the model.
    KVOSpecFeature* refusing = c.refused ? m.b.Add(m.body, kRefusingType, "Refusing.1") : nullptr;
    g_refuse = c.refused;
    KVOCallOnExit accept([] { g_refuse = false; });
    // Without a rep argument the rep is built and destroyed: nothing is left alive.
    EXPECT_EQ(c.result, envelope->SimulateCurrentFeature(KVOBaseUnknown_var(Unk(m.pad)), nullptr));
    EXPECT_EQ(owned, envelope->GetLetter());
    EXPECT_EQ(c.view, ViewOf(m.b.Part()));
    EXPECT_EQ(1, KVOQXVisu::IsBuildFree());
    if (refusing) {
      // The refusal is lifted before the point is removed, so nothing built because of the removal
      // can be refused.
      g_refuse = false;
      m.body->RemoveChild(refusing);
    }
  }
  // The simulated object stays set after the simulation has ended. Both sides are compared by
  // their implementation, since two interface pointers to one object need not be equal.
  EXPECT_EQ(Unk(m.pad)->GetImpl(0), KVOWoxSimulationServices::GetSimulatedObject().get()->GetImpl(0));
  viewer->SetView(KVOUnicodeString(MfUnsetView), 0);
}

TEST(KVOWoxToolVisuAbstract, TheSimulatedRepShowsTheBodyAtTheSimulatedObjectAndIsTheCallers) {
  Model m;
  m.b.SetCurrent(m.pocket2);
  KVOWoxToolVisuAbstract* envelope = EnvelopeOf<KVOWoxToolVisuAbstract>(m.body);
  // Kept as text, to be compared after the simulation and again after the simulated rep is
  // destroyed. Pocket.2 is current, so this holds Pocket.2 where the simulated rep, taken at the
  // pad, holds Pad.1.
  const std::string shown = AliasesShown(m.Build(m.body));
  KVORep* simulated = nullptr;
  ASSERT_EQ(S_OK, envelope->SimulateCurrentFeature(KVOBaseUnknown_var(Unk(m.pad)), &simulated));
  ASSERT_NE(nullptr, simulated);
  KVOClassHandle<KVORep> owned;
  // Attach takes over the reference that came with the rep and adds none; assigning the pointer
  // instead could count it twice.
  owned.Attach(simulated);  // the caller's reference
  // At the pad, the pad is the main solid; the body's own rep is as it was.
  EXPECT_EQ("Sketch.1 KVOGeoBody GS.1 Pad.1", AliasesShown(simulated));
  EXPECT_EQ(shown, AliasesShown(m.Build(m.body)));
  // Destroyed without being emptied first, it lets go of the reps it shares with the display.
  KVORep* displayed = simulated->GetChildren() ? (*simulated->GetChildren())[1] : nullptr;
  // A rep taken from inside the simulated bag, to be looked at once the bag is gone. It is shared
  // with the display, so it has to outlive the bag.
  ASSERT_NE(nullptr, displayed);
  simulated->Destroy();
  EXPECT_FALSE(displayed->IsDead());
  EXPECT_EQ(shown, AliasesShown(m.Build(m.body)));

  // A geometrical set is not simulated: the rep argument stays as it was.
  KVORep* untouched = reinterpret_cast<KVORep*>(0x1);
  // The pointer value 0x1 is a mark that is never followed. Had the argument started as null, a
  // call that leaves it alone would look the same as one that writes null. The call answers S_OK
  // though it simulates nothing, so a caller can't tell from the result alone that it got a rep.
  EXPECT_EQ(S_OK, EnvelopeOf<KVOWoxToolVisuAbstract>(m.gs)->SimulateCurrentFeature(
                      KVOBaseUnknown_var(Unk(m.point)), &untouched));
  EXPECT_EQ(reinterpret_cast<KVORep*>(0x1), untouched);
  EXPECT_EQ(E_FAIL, envelope->SimulateCurrentFeature(NULL_var, &untouched));
}

TEST(KVOWoxToolVisuAbstract, ListsAreNullUntilTheLetterBuiltAndTheListenerIsQuietInEventsMode4) {
  Model m;
  KVOWoxToolVisuAbstract* envelope = EnvelopeOf<KVOWoxToolVisuAbstract>(m.body);
  EXPECT_EQ(nullptr, envelope->ReadListOfMainSolids());
  EXPECT_EQ(nullptr, envelope->ReadListOfVisibleChildren());
  // The pad is added twice and then a null object: the list must hold the pad once and no entry
  // for the null. No build is needed for this, unlike for the two lists above.
  envelope->AddSecondarySolid(KVOBaseUnknown_var(Unk(m.pad)));
  envelope->AddSecondarySolid(KVOBaseUnknown_var(Unk(m.pad)));
  envelope->AddSecondarySolid(NULL_var);
  EXPECT_EQ("Pad.1", AliasesOf(LetterOf(m.body)->ReadListOfSecondarySolids()));

  KVOVisManager* manager = KVOVisManager::GetVisManager();
  // Records of earlier tests are dropped before recording starts, and the guard below stops the
  // recording and empties it again, as the manager is shared.
  manager->ClearDispatchRecords();
  manager->RecordDispatches(true);
  KVOCallOnExit stop([manager] {
    manager->RecordDispatches(false);
    manager->ClearDispatchRecords();
  });
  // Counts the attribute refreshes among the recorded notifications and passes over the others, so
  // an unrelated dispatch does not disturb the comparison.
  auto refreshes = [manager] {
    int n = 0;
    for (const auto& r : manager->GetDispatchRecords()) n += r.notification == "KVOWoxModifyAttribute";
    return n;
  };
  for (int mode : {0, 4}) {
    KVOMfVisuModes::SetVisuEventsMode(mode);
    KVOCallOnExit normal([] { KVOMfVisuModes::SetVisuEventsMode(0); });
    // The records pile up over both modes, so each mode is judged by the difference: one refresh
    // in mode 0, none in mode 4.
    const int before = refreshes();
    envelope->UpdateListenerCB(KVOSpecNewEvents::UpdateEvent(), nullptr, nullptr, nullptr, 0);
    EXPECT_EQ(mode == 4 ? 0 : 1, refreshes() - before) << mode;
  }
}

// ---- simulation services ----

TEST(KVOWoxSimulationServices, TheSimulatedObjectIsFollowedWeakly) {
  // Starts from no simulated object, whatever an earlier test left set.
  KVOWoxSimulationServices::SetSimulatedObject(NULL_var);
  EXPECT_FALSE(KVOWoxSimulationServices::GetSimulatedObject());
  {
    Model m;
    KVOWoxSimulationServices::SetSimulatedObject(KVOBaseUnknown_var(Unk(m.pad)));
    EXPECT_TRUE(KVOWoxSimulationServices::GetSimulatedObject());
  }
  // The model died with the block above. The service must answer null at that point, neither
  // keeping the pad alive nor giving back a pointer to it.
  EXPECT_FALSE(KVOWoxSimulationServices::GetSimulatedObject());
}

TEST(KVOWoxSimulationServices, TheRepForSimulationByKindOfObject) {
  Model m;
  m.b.SetCurrent(m.pocket1);
  // An object of a type that has no visualisation, to tell that failure apart from the failure on
  // a null object.
  KVOClassHandle<KVOObject> plain(new KVOObject("KVOTestNoVisu"));
  struct Case {
    const char* name;
    KVOBaseUnknown* object;
    HRESULT result;
    const char* shown;  // "own" for the object's own rep
  };
  const Case cases[] = {
      // A body simulated at itself: everything it holds, its last solid as main solid.
      {"solid body", Unk(m.body), S_OK, "Sketch.1 KVOGeoBody GS.1 Pocket.2"},
      {"geometrical set", Unk(m.gs), S_OK, "own"},
      {"feature", Unk(m.pad), S_OK, "own"},
      {"feature that is no solid", Unk(m.point), S_OK, "own"},
      {"no visualisation", plain.get(), E_FAIL, nullptr},
      {"nothing", nullptr, E_FAIL, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts from a mark that is not null, so the null expected on failure must have been written
    // by the call. This differs from SimulateCurrentFeature, which leaves the argument as it was
    // for a set.
    KVORep* rep = reinterpret_cast<KVORep*>(0x1);
    EXPECT_EQ(c.result, KVOWoxSimulationServices::GetRepForSimulation(KVOBaseUnknown_var(c.object), rep));
    if (!c.shown) {
      EXPECT_EQ(nullptr, rep);
      continue;
    }
    ASSERT_NE(nullptr, rep);
    // Borrowed in every case: the rep stays alive with the visualisation that lent it.
    if (std::string(c.shown) == "own")
      EXPECT_EQ(KVOI3DGeoVisu_var(c.object)->GiveRep(), rep);
    else
      EXPECT_EQ(c.shown, AliasesShown(rep));
  }
  // The current feature is still Pocket.1. The simulation showed the body up to Pocket.2, and the
  // body's own rep must not have taken that over.
  EXPECT_EQ("Sketch.1 KVOGeoBody GS.1 Pocket.1", AliasesShown(m.Build(m.body)));
}

// ---- visualisation children of boolean operations ----

TEST(KVOOperatedVisuChildren, AnOperatedBodyComesBeforeItsOperationWhenHiddenOrUnderIt) {
  // Each row says what must be listed before the operation. The operated body is listed when it is
  // hidden or lies under the operation, and its nested set GS.2 comes with it only in the second
  // case: "hidden, elsewhere" gives "Body.2" alone.
  struct Case {
    const char* name;
    bool hidden, underTheOperation;
    const char* before;
  };
  const Case cases[] = {
      {"shown, under it", false, true, "Body.2 GS.2"},
      {"hidden, under it", true, true, "Body.2 GS.2"},
      {"hidden, elsewhere", true, false, "Body.2"},
      {"shown, elsewhere", false, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KVOPartBuilder b;
    KVOSpecFeature* body2 = b.Body("Body.2");
    b.Pad(body2, "Pad.2", b.Sketch(body2, "Sketch.2"));
    b.Set("GS.2", false, body2);
    KVOSpecFeature* add = b.Add(b.MainBody(), "Add", "Add.1");
    if (c.underTheOperation) {
      // SetOperatedBody also puts the body under the operation. The other branch fills in the
      // attribute by hand, so the operation names Body.2 while the body stays where it was.
      ASSERT_EQ(S_OK, KVOMfModel::SetOperatedBody(add, body2));
    } else {
      ASSERT_EQ(S_OK, add->DeclareAttribute("OperatedBody", tk_component, 0, 1));
      ASSERT_EQ(S_OK, add->SetFeatureAttr("OperatedBody", body2, 1));
    }
    if (c.hidden) {
      // A value of 0 in this integer attribute is what makes the body hidden. It is declared
      // first, since the feature has none before.
      body2->DeclareAttribute("VisuOnOff", tk_integer);
      body2->SetIntegerAttr("VisuOnOff", 0);
    }
    KVOIVisuChildren_var children(Unk(add));
    ASSERT_TRUE(children);
    auto* before = new KVOListValKVOBaseUnknown_var;  // a list of the caller's is deleted
    KVOListValKVOBaseUnknown_var* after = nullptr;
    const HRESULT hr = children->GetChildrenToVisualizeBeforeAndAfterMyRep(&before, &after, kView);
    // An empty expected text stands for nothing listed, and then the answer is E_FAIL and not
    // S_OK.
    EXPECT_EQ(*c.before ? S_OK : E_FAIL, hr);
    EXPECT_EQ(c.before, AliasesOf(before));
    EXPECT_EQ(nullptr, after);
    // The list handed back belongs to the caller. It may be null when nothing was listed, and
    // deleting null does nothing.
    delete before;
  }
}

TEST(KVOOperatedVisuChildren, ABendThatOperatesNoBodyListsNothing) {
  KVOPartBuilder b;
  KVOSpecFeature* bend = b.Add(b.MainBody(), "KVOVyl_Bend", "Bend.1");
  KVOIVisuChildren_var children(Unk(bend));
  ASSERT_TRUE(children);
  // Both lists go in allocated and must come back null: the call deletes what the caller passed,
  // so the test has nothing to free. A null address in place of a list is refused with E_FAIL.
  auto* before = new KVOListValKVOBaseUnknown_var;
  auto* after = new KVOListValKVOBaseUnknown_var;
  EXPECT_EQ(E_FAIL, children->GetChildrenToVisualizeBeforeAndAfterMyRep(&before, &after, kView));
  EXPECT_EQ(nullptr, before);
  EXPECT_EQ(nullptr, after);
  EXPECT_EQ(E_FAIL, children->GetChildrenToVisualizeBeforeAndAfterMyRep(nullptr, &after, kView));
}

// The rule of the tests above seen through a whole build: Body.2 lies under Add.1, so it comes
// into the bag just before it. Pad.1 is missing because the operation, as the last solid, is the
// main solid.
TEST(KVOOperatedVisuChildren, TheBodyOfABooleanShowsTheOperatedBodyBeforeTheOperation) {
  KVOPartBuilder b;
  KVOSpecFeature* sketch = b.Sketch(b.MainBody(), "Sketch.1");
  b.Pad(b.MainBody(), "Pad.1", sketch);
  KVOSpecFeature* body2 = b.Body("Body.2");
  b.Pad(body2, "Pad.2", b.Sketch(body2, "Sketch.2"));
  KVOSpecFeature* add = b.Boolean(b.MainBody(), "Add", "Add.1", body2);
  b.SetCurrent(add);
  KVOISpecObject_var(Unk(b.Part()))->Update();
  KVORep* bag = KVOI3DGeoVisu_var(Unk(b.MainBody()))->GiveRep();
  EXPECT_EQ("Sketch.1 KVOGeoBody Body.2 Add.1", AliasesShown(bag));
}

namespace {
// A point whose rep, when built, empties the list of all children of the body it lies in: a
// re-entrant change of that list while the body walks it.
const char* const kReenteringType = "KVORepsReenteringPoint";
// The body whose list is emptied, or null for no re-entrance. It does not own the envelope, so the
// test must clear it before its part is destroyed.
KVOWoxToolVisuAbstract* g_reenteredBody = nullptr;

class KVORepsReenteringVisu : public KVOExtIVisu {
  KVO_DECLARE_CLASS
 public:
  // Empties the list while the body is still walking it, then returns an empty bag, so that the
  // point has a rep and its alias still shows up in the body's bag.
  KVORep* BuildRep() override {
    if (g_reenteredBody)
      if (KVOListValKVOBaseUnknown_var* all = g_reenteredBody->GetListOfAllChildren()) all->RemoveAll();
    return new KVO3DBagRep;
  }
};
KVO_IMPLEMENT_EXTENSION(KVORepsReenteringVisu, DataExtension, KVOExtIVisu, "KVORepsReenteringPoint")
KVO_TIE_CHAINED(KVOI3DGeoVisu, KVORepsReenteringVisu)

}  // namespace

TEST(KVOMechToolVisu, TheWalkGoesOnWhenAChildsBuildEmptiesTheListOfAllChildren) {
  EnsurePointType(kReenteringType);
  KVOPartBuilder b;
  KVOSpecFeature* set = b.Set("GS.1", false);
  b.Point(set, "Point.1", 0, 0, 0);
  b.Add(set, kReenteringType, "Reentering.1");
  b.Point(set, "Point.2", 1, 0, 0);
  b.Point(set, "Point.3", 2, 0, 0);
  b.SetCurrent(set);
  KVOISpecObject_var(Unk(b.Part()))->Update();
  // Set after the update, just before the build under test, so an earlier build can't trigger the
  // change. The guard below is declared after the builder and so runs before it, which clears the
  // pointer while the set still exists.
  g_reenteredBody = EnvelopeOf<KVOWoxToolVisuAbstract>(set);
  KVOCallOnExit forget([] { g_reenteredBody = nullptr; });
  EXPECT_EQ("Point.1 Reentering.1 Point.2 Point.3", AliasesShown(KVOI3DGeoVisu_var(Unk(set))->GiveRep()));
}

TEST(KVOMechToolVisu, TheAuxiliaryBagIsEmptiedWithoutHarmToTheRepsItShares) {
  Model m;
  m.Build(m.body);
  KVOMechToolVisu* letter = LetterOf(m.body);
  KVORep* shared = KVOI3DGeoVisu_var(Unk(m.gs))->GiveRep();
  ASSERT_NE(nullptr, shared);
  KVO3DBagRep* auxiliary = letter->GetAuxiliaryBag();
  // Asking twice gives the same bag: it is made once and kept by the letter.
  ASSERT_EQ(auxiliary, letter->GetAuxiliaryBag());
  ASSERT_EQ(S_OK, auxiliary->AddChild(shared));
  // With 1 the bag is emptied but kept, so the same pointer comes back afterwards. The shared rep
  // must be taken out and not destroyed with the contents, because the set still displays it.
  letter->ResetAuxiliaryBags(1);
  EXPECT_EQ(auxiliary, letter->GetAuxiliaryBag());
  EXPECT_EQ("", AliasesShown(auxiliary));
  EXPECT_FALSE(shared->IsDead());
  // The first reset emptied the bag, so the rep is put in again to give the second reset, with 0,
  // something to let go of.
  letter->GetAuxiliaryBag()->AddChild(shared);
  letter->ResetAuxiliaryBags(0);
  EXPECT_FALSE(shared->IsDead());
  EXPECT_EQ(shared, KVOI3DGeoVisu_var(Unk(m.gs))->GiveRep());
}

// The operation's body shows Body.2 through Add.1, so a refresh can pass from one to the other.
// Both bodies are refreshed, by the letter and by the envelope, and each call must return and not
// go round between them.
TEST(KVOMechToolVisu, AttributesOfABodyWithABooleanOperationAreAppliedAndTheRefreshEnds) {
  KVOPartBuilder b;
  KVOSpecFeature* sketch = b.Sketch(b.MainBody(), "Sketch.1");
  b.Pad(b.MainBody(), "Pad.1", sketch);
  KVOSpecFeature* body2 = b.Body("Body.2");
  b.Pad(body2, "Pad.2", b.Sketch(body2, "Sketch.2"));
  KVOSpecFeature* add = b.Boolean(b.MainBody(), "Add", "Add.1", body2);
  b.SetCurrent(add);
  KVOISpecObject_var(Unk(b.Part()))->Update();
  KVOI3DGeoVisu_var(Unk(b.MainBody()))->GiveRep();
  const long before = KVOOmbMonitor::Get(23);
  for (KVOSpecFeature* body : {b.MainBody(), body2}) {
    LetterOf(body)->SetGraphicAttribut();
    EnvelopeOf<KVOWoxToolVisuAbstract>(body)->ApplyGraphicAttribut(1, 1, NULL_var, nullptr, nullptr);
  }
  EXPECT_LT(before, KVOOmbMonitor::Get(23));
  EXPECT_EQ("Add.1", MainSolidOf(b.MainBody()));
}

// The oracle: after each change of the model, the stale rep rebuilt in place shows what a fresh build
// shows.
TEST(KVOMechToolVisu, ARepRebuiltInPlaceEqualsAFreshBuildAfterEachChange) {
  // One model passes through all the steps, and each step starts from the state the one before it
  // left. Their order matters: the pocket must be inserted before the step that removes it.
  Model m;
  KVOSpecFeature* added = nullptr;
  struct Step {
    const char* name;
    std::function<void(Model&, KVOSpecFeature*&)> change;
  };
  const Step steps[] = {
      {"current at the pad", [](Model& m, KVOSpecFeature*&) { m.b.SetCurrent(m.pad); }},
      {"current in the ordered set", [](Model& m, KVOSpecFeature*&) { m.b.SetCurrent(m.line); }},
      {"current back in the body", [](Model& m, KVOSpecFeature*&) { m.b.SetCurrent(m.pocket1); }},
      {"a pocket inserted",
       [](Model& m, KVOSpecFeature*& a) {
         // The new pocket is stored through the reference, which leads to the test's own variable,
         // so that the later removal step finds it.
         a = m.b.Pocket(m.body, "Pocket.3", m.sketch);
         m.b.SetCurrent(a);
       }},
      {"a point appended to the ordered set",
       [](Model& m, KVOSpecFeature*&) { m.b.SetCurrent(m.b.Point(m.ogs, "P3", 5, 5, 0)); }},
      {"the inserted pocket removed",
       [](Model& m, KVOSpecFeature*& a) {
         // The current feature is moved to Pocket.2 first, so that the pocket being removed is not
         // the current one.
         m.b.SetCurrent(m.pocket2);
         m.body->RemoveChild(a);
         a = nullptr;
       }},
      {"current at the split", [](Model& m, KVOSpecFeature*&) { m.b.SetCurrent(m.split); }},
  };
  // Gives the body and the ordered set a rep before the first change, so that the later builds
  // start from one that exists.
  for (KVOSpecFeature* tool : {m.body, m.ogs}) m.Build(tool);
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.change(m, added);
    KVOISpecObject_var(Unk(m.b.Part()))->Update();
    for (KVOSpecFeature* tool : {m.body, m.gs, m.ogs}) {
      SCOPED_TRACE(AliasOf(Unk(tool)));
      // Taken as text before the fresh build, so that nothing the second build does can alter the
      // first result.
      const std::string inPlace = AliasesShown(m.Build(tool));
      // BuildRep gives a separate rep that the body does not keep. It is destroyed after the
      // comparison, and the next step goes on with the rep rebuilt in place.
      KVOClassHandle<KVORep> fresh(KVOI3DGeoVisu_var(Unk(tool))->BuildRep());
      EXPECT_EQ(AliasesShown(fresh.get()), inPlace);
      fresh->Destroy();
    }
  }
}

// The body holds Pad.1, Pocket.1 and Pocket.2, and the error sits on the middle one. The walk
// stops there, so Pocket.2 is no candidate although it has no error itself, and Pad.1 is both the
// only candidate and the main solid.
TEST(KVOMechToolVisu, AnUnresolvedSolidEndsTheCandidatesForTheMainSolid) {
  Model m;
  m.b.SetCurrent(m.pocket2);
  auto* error = new KVOError(KVOUnicodeString("cannot be computed"));
  KVOIUpdateError_var(Unk(m.pocket1))->SetUpdateError(error);
  error->Release();  // the feature holds it now
  m.Build(m.body);
  EXPECT_EQ("Pad.1", AliasesOf(LetterOf(m.body)->ReadListOfMainSolids()));
  EXPECT_EQ("Pad.1", MainSolidOf(m.body));
  // Once the error is removed and the body built again, the walk reaches the current feature, and
  // Pocket.2 is the main solid.
  KVOIUpdateError_var(Unk(m.pocket1))->UnsetUpdateError();
  m.Build(m.body);
  EXPECT_EQ("Pocket.2", MainSolidOf(m.body));
}
