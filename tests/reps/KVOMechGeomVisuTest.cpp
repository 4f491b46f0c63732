// The geometry letter and its envelopes: what its bag shows and when, its reaction to refreshes, the
// update-needed colour, attributes by geometry type, attributes that came with a rep from outside, the
// attribute refresh a boolean operation sends its brother bodies, and the letter's end with its feature.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "KVOCallOnExit.h"
#include "KVOEventSubscriber.h"
#include "KVOFeatureCatalog.h"
#include "KVOGetUpdateNeededRGB.h"
#include "KVOIDimDimensionStyle.h"
#include "KVOIMultiVisuPersistent.h"
#include "KVOIPathAccess.h"
#include "KVOIUnfoldedGeoVisu.h"
#include "KVOIVisProperties.h"
#include "KVOMechGeomVisu.h"
#include "KVOMfModel.h"
#include "KVOModifyVisProperties.h"
#include "KVOOmbMonitor.h"
#include "KVOPartBuilder.h"
#include "KVORawCollPV.h"
#include "KVORepsTestObjects.h"
#include "KVOTestEnvironment.h"
#include "KVOWoxAppendConstraint.h"
#include "KVOWoxDisplayParameter.h"
#include "KVOWoxGeomVisu.h"
#include "KVOWoxModifyAttribute.h"
#include "KVOWoxModifyGeom.h"
#include "KVOWoxRemoveConstraint.h"
#include "KVOWoxToolVisuAbstract.h"
#include "KVOWoxUnfoldedGeomVisu.h"
#include "KVOWoxVisuManage.h"
#include "KVOWoxVisuManageInternal.h"
#include "KVOZukPartInfrastructureSettingCtrl.h"

namespace {
KVOMechGeomVisu* LetterOf(KVOSpecFeature* f) {
  auto* envelope = EnvelopeOf<KVOWoxGeomVisu>(f);
  return envelope ? dynamic_cast<KVOMechGeomVisu*>(envelope->GetLetter()) : nullptr;
}

KVOWoxGeomVisu* Envelope(KVOSpecFeature* f) {
  return EnvelopeOf<KVOWoxGeomVisu>(f);
}

void UpdateAll(KVOPartBuilder& b) {
  KVOISpecObject_var(Unk(b.Part()))->Update();
}

// The reps in a bag, by the kind of what they show: "geometry", "constraint" or the late type.
std::vector<std::string> Shown(KVORep* bag) {
  std::vector<std::string> kinds;
  const KVOListPtrKVORep* children = bag ? bag->GetChildren() : nullptr;
  for (KVORep* child : children ? *children : KVOListPtrKVORep()) {
    if (!child) break;
    EXPECT_FALSE(child->IsDead());
    KVOBaseUnknown* object = child->GetIdentificator().GetId();
    KVOSpecFeature* f = KVOSpecFeature::From(object);
    kinds.push_back(!f ? "geometry" : f->IsSubTypeOf("ConstraintPRT") ? "constraint" : f->GetType());
  }
  return kinds;
}

struct Setting {
  const char* name;
  explicit Setting(const char* n, int value) : name(n) {
    KVOZukPartInfrastructureSettingCtrl::Instance()->WriteSetting(name, value);
  }
  ~Setting() { KVOZukPartInfrastructureSettingCtrl::Instance()->WriteSetting(name, 0); }
};

// A body and a pad of two solids on a sketch, with a constraint on the pad, and a set of a point and a
// line.
struct Model {
  Model() { pad->SetIntegerAttr("Solids", 2); }
  KVOPartBuilder b;
  KVOSpecFeature* sketch = b.Sketch(b.MainBody(), "Sketch.1");
  KVOSpecFeature* pad = b.Pad(b.MainBody(), "Pad.1", sketch);
  KVOSpecFeature* constraint = b.Constraint(pad, "Length.1", pad);
  KVOSpecFeature* set = b.Set("Geometrical Set.1", false);
  KVOSpecFeature* p1 = b.Point(set, "Point.1", 0, 0, 0);
  KVOSpecFeature* p2 = b.Point(set, "Point.2", 10, 0, 0);
  KVOSpecFeature* line = b.Line(set, "Line.1", p1, p2);
};
}  // namespace

TEST(KVOMechGeomVisu, TheBagShowsTheResultWithTheConstraintsOnlyWhenTheSettingAsks) {
  for (int constraintsShown : {0, 1}) {
    SCOPED_TRACE(constraintsShown ? "constraints under geometry" : "no constraints");
    Setting setting("ConstraintsInGeometry", constraintsShown);
    Model m;
    UpdateAll(m.b);
    KVORep* bag = Envelope(m.pad)->GiveRep();
    std::vector<std::string> expected{"geometry", "geometry"};
    if (constraintsShown) expected.push_back("constraint");
    EXPECT_EQ(expected, Shown(bag));
    const unsigned flags = LetterOf(m.pad)->GetFlags();
    EXPECT_TRUE(flags & KVOMechGeomVisu::ShowsResult);
    EXPECT_FALSE(flags & KVOMechGeomVisu::ShowsChildTowardsCurrent);
    EXPECT_TRUE(flags & KVOMechGeomVisu::ConstraintsHandled);
    // The bag carries the feature's number, so that a cached rep finds it again.
    EXPECT_EQ(1, bag->GetNamingContext());
    EXPECT_EQ(m.pad->GetId(), bag->GetVAVId());
  }
}

TEST(KVOMechGeomVisu, AFeatureWithoutResultOrInErrorShowsNoGeometry) {
  Setting setting("ConstraintsInGeometry", 1);
  Model m;
  // Not updated: no result yet, only the constraint.
  EXPECT_EQ(std::vector<std::string>{"constraint"}, Shown(Envelope(m.pad)->GiveRep()));
  EXPECT_FALSE(LetterOf(m.pad)->GetFlags() & KVOMechGeomVisu::ShowsResult);
  // An update error makes the shape unresolved: constraints and parameters only, whatever the result.
  UpdateAll(m.b);
  auto* error = new KVOError(KVOUnicodeString("no profile"));
  m.pad->SetUpdateErrorObject(error);
  error->Flush();  // the feature keeps its own reference
  KVOWoxModifyGeom changed(Unk(m.pad));
  EXPECT_EQ(1, Envelope(m.pad)->ModifyRep(changed));
  EXPECT_EQ(std::vector<std::string>{"constraint"}, Shown(Envelope(m.pad)->GetRep()));
  EXPECT_FALSE(LetterOf(m.pad)->GetFlags() & KVOMechGeomVisu::ShowsResult);
}

namespace {
// Each geometry's visualisation hands out the live rep the bag holds.
void ExpectGeometriesHandOutTheirRepInTheBag(KVORep* bag) {
  for (KVORep* held : *bag->GetChildren()) {
    KVOI3DGeoVisu_var geometry(held->GetIdentificator().GetId());
    ASSERT_TRUE(geometry);
    EXPECT_EQ(held, geometry->GiveRep());
  }
}
}  // namespace

TEST(KVOMechGeomVisu, RefillingTheBagTwiceLeavesNoDeadRepInItNorInTheGeometrysVisualisation) {
  Model m;
  UpdateAll(m.b);
  // Without a rep the refresh has nothing to refill, and builds none.
  KVOWoxModifyGeom early(Unk(m.pad));
  EXPECT_EQ(1, Envelope(m.pad)->ModifyRep(early));
  EXPECT_FALSE(LetterOf(m.pad)->HasRep());
  KVORep* bag = Envelope(m.pad)->GiveRep();
  const std::vector<std::string> both{"geometry", "geometry"};
  ASSERT_EQ(both, Shown(bag));
  for (int refill = 0; refill < 2; ++refill) {
    KVOWoxModifyGeom changed(Unk(m.pad));
    EXPECT_EQ(1, Envelope(m.pad)->ModifyRep(changed));
  }
  EXPECT_EQ(both, Shown(bag));
  ExpectGeometriesHandOutTheirRepInTheBag(bag);
}

TEST(KVOMechGeomVisu, AStaleRepIsEmptiedAndRefilledInPlaceWithTheGeometrysNewReps) {
  Model m;
  UpdateAll(m.b);
  KVOWoxGeomVisu* envelope = Envelope(m.pad);
  KVORep* bag = envelope->GiveRep();
  ASSERT_EQ(2, bag->GetChildren()->Size());
  const KVOClassHandle<KVORep> before((*bag->GetChildren())[1]);
  envelope->SetRepNotUpToDate();
  EXPECT_EQ(bag, envelope->GetRep());
  EXPECT_EQ((std::vector<std::string>{"geometry", "geometry"}), Shown(bag));
  // The stale geometry reps went with the emptying; their visualisations made new ones.
  EXPECT_TRUE(before->IsDead());
  ExpectGeometriesHandOutTheirRepInTheBag(bag);
}

TEST(KVOMechGeomVisu, RefreshesAreHandledByClassInAFixedOrder) {
  KVORepsEnsureTestTypes();
  Setting setting("ConstraintsInGeometry", 1);
  Model m;
  UpdateAll(m.b);
  KVOSpecFeature* dimension = m.b.Add(m.line, kRepsShownParameterType, "D1");
  KVOWoxGeomVisu* envelope = Envelope(m.line);
  KVORep* bag = envelope->GiveRep();
  auto constraints = [&] {
    int n = 0;
    for (const std::string& kind : Shown(bag)) n += kind == "constraint";
    return n;
  };
  m.b.Constraint(m.line, "Length.2", m.line);
  // Constraints were handled by the build: an append refresh adds nothing until a removal.
  KVOWoxAppendConstraint append(Unk(m.line));
  EXPECT_EQ(1, envelope->ModifyRep(append));
  EXPECT_EQ(0, constraints());
  KVOWoxRemoveConstraint remove(Unk(m.line));
  EXPECT_EQ(1, envelope->ModifyRep(remove));
  EXPECT_EQ(std::vector<std::string>{"geometry"}, Shown(bag));
  EXPECT_EQ(1, envelope->ModifyRep(append));
  EXPECT_EQ(1, constraints());
  EXPECT_EQ(1, envelope->ModifyRep(append));
  EXPECT_EQ(1, constraints());
  // A parameter shown or hidden for the line itself; one about another feature is not the letter's.
  KVOWoxDisplayParameter show(Unk(m.line), Unk(dimension), 1, nullptr);
  EXPECT_EQ(1, envelope->ModifyRep(show));
  EXPECT_EQ(2, static_cast<int>(Shown(bag).size()) - constraints());
  KVOWoxDisplayParameter hide(Unk(m.line), Unk(dimension), 2, nullptr);
  EXPECT_EQ(1, envelope->ModifyRep(hide));
  EXPECT_EQ(1, static_cast<int>(Shown(bag).size()) - constraints());
  KVOWoxDisplayParameter elsewhere(Unk(m.p1), Unk(dimension), 1, nullptr);
  EXPECT_EQ(0, envelope->ModifyRep(elsewhere));
  EXPECT_EQ(1, static_cast<int>(Shown(bag).size()) - constraints());
  // A vis-property change applies the attributes again, unless it is a change of show.
  struct Case {
    int propertyType;
    long applications;
  };
  for (const Case& c : {Case{KVOVPColor, 1}, Case{KVOVPShow, 0}}) {
    SCOPED_TRACE(c.propertyType);
    const long before = KVOOmbMonitor::Get(23);
    KVOModifyVisProperties change(Unk(m.line), KVOPathElement(), KVOVPLine,
                                  KVOVisPropertyType(c.propertyType), KVOVisPropertiesValues());
    envelope->ModifyRep(change);
    EXPECT_EQ(c.applications, KVOOmbMonitor::Get(23) - before);
  }
}

TEST(KVOMechGeomVisu, AStaleLineShowsTheUpdateNeededColourExceptWhileAnUpdateRuns) {
  for (bool updating : {false, true}) {
    SCOPED_TRACE(updating ? "during an update" : "outside an update");
    Model m;
    KVORep* bag = Envelope(m.line)->GiveRep();
    KVOWoxVisuManage::SetVisuMode(updating ? KVOWoxVisuManage::Rebuild : KVOWoxVisuManage::Normal);
    KVOCallOnExit normal([] { KVOWoxVisuManage::SetVisuMode(KVOWoxVisuManage::Normal); });
    KVOVisPropertiesValues cleared;
    cleared.SetColor(1, 2, 3);
    bag->SetGraphicAttribute(KVOVPLine, KVOVPColor, cleared);
    LetterOf(m.line)->SetGraphicAttribut();
    unsigned red = 255, green = 0, blue = 0, r = 0, g = 0, bl = 0;
    KVOGetUpdateNeededRGB(red, green, blue);
    ASSERT_EQ(S_OK, bag->GetGraphicAttributes(KVOVPLine).GetColor(r, g, bl));
    EXPECT_EQ(!updating, r == red && g == green && bl == blue);
  }
}

TEST(KVOMechGeomVisu, AnAttributeByGeometryTypeGoesToTheGeometriesOfABagWithChildrenElseOnTheBag) {
  Model m;
  KVOMechGeomVisu* letter = LetterOf(m.p1);
  KVORep* empty = Envelope(m.p1)->GiveRep();
  KVOVisPropertiesValues green;
  green.SetColor(0, 255, 0);
  // No result yet: the bag has no child and keeps the colour.
  ASSERT_EQ(0, empty->GetChildren()->Size());
  letter->SetPointGraphicAttribute(empty, KVOVPColor, green);
  unsigned r = 0, g = 0, b = 0;
  EXPECT_EQ(S_OK, empty->GetGraphicAttributes(KVOVPPoint).GetColor(r, g, b));
  // With a child that is no geometry the bag never takes it.
  KVOClassHandle<KVO3DBagRep> other(new KVO3DBagRep), inner(new KVO3DBagRep);
  other->AddChild(inner.get());
  letter->SetPointGraphicAttribute(other.get(), KVOVPColor, green);
  EXPECT_EQ(E_FAIL, other->GetGraphicAttributes(KVOVPPoint).GetColor(r, g, b));
  EXPECT_EQ(E_FAIL, inner->GetGraphicAttributes(KVOVPPoint).GetColor(r, g, b));
  // With the result's geometry, the geometry's rep takes it.
  UpdateAll(m.b);
  KVOWoxModifyGeom changed(Unk(m.p1));
  Envelope(m.p1)->ModifyRep(changed);
  KVORep* bag = Envelope(m.p1)->GetRep();
  ASSERT_EQ(std::vector<std::string>{"geometry"}, Shown(bag));
  KVOVisPropertiesValues blue;
  blue.SetColor(0, 0, 255);
  letter->SetPointGraphicAttribute(bag, KVOVPColor, blue);
  KVORep* geometry = (*bag->GetChildren())[1];
  ASSERT_EQ(S_OK, geometry->GetGraphicAttributes(KVOVPPoint).GetColor(r, g, b));
  EXPECT_EQ(255u, b);
}

TEST(KVOMechGeomVisu, ARepFromOutsideKeepsItsColoursOnceThenTheLetterColoursItAgain) {
  Model m;
  UpdateAll(m.b);
  KVOWoxGeomVisu* envelope = Envelope(m.p1);
  KVOClassHandle<KVO3DBagRep> cached(new KVO3DBagRep);
  ASSERT_EQ(S_OK, envelope->SetVisuRep(cached.get()));
  EXPECT_EQ(1, envelope->GetGraphicAttributesStream());
  KVOVisPropertiesValues green;
  green.SetColor(0, 255, 0);
  ASSERT_EQ(S_OK, KVOIVisProperties_var(Unk(m.p1))->SetPropertiesAtt(green, KVOVPColor, KVOVPPoint, 0, 0));
  LetterOf(m.p1)->SetGraphicAttribut();
  unsigned r = 0, g = 0, b = 0;
  EXPECT_EQ(E_FAIL, cached->GetGraphicAttributes(KVOVPPoint).GetColor(r, g, b))
      << "the stream's colours stay";
  EXPECT_EQ(0, envelope->GetGraphicAttributesStream());
  LetterOf(m.p1)->SetGraphicAttribut();
  ASSERT_EQ(S_OK, cached->GetGraphicAttributes(KVOVPPoint).GetColor(r, g, b));
  EXPECT_EQ(255u, g);
}

TEST(KVOMechGeomVisu, AttributeWorkWaitsWhileABodyBuilds) {
  Model m;
  UpdateAll(m.b);
  Envelope(m.pad)->GiveRep();
  const long before = KVOOmbMonitor::Get(23);
  KVOQXVisu::ChangeBuildNesting(1);
  LetterOf(m.pad)->SetGraphicAttribut();
  KVOQXVisu::ChangeBuildNesting(0);
  EXPECT_EQ(before, KVOOmbMonitor::Get(23));
  LetterOf(m.pad)->SetGraphicAttribut();
  EXPECT_EQ(before + 1, KVOOmbMonitor::Get(23));
}

TEST(KVOMechGeomVisu, TheLetterGoesWithItsFeatureAndTheEnvelopeAnswersItsDefaults) {
  KVOI3DGeoVisu_var kept;
  {
    Model m;
    UpdateAll(m.b);
    kept = KVOI3DGeoVisu_var(Unk(m.p1));
    ASSERT_NE(nullptr, kept->GiveRep());
  }
  // The document went while the visualisation was held.
  auto* envelope = dynamic_cast<KVOWoxGeomVisu*>(kept->GetImpl(1));
  ASSERT_NE(nullptr, envelope);
  EXPECT_EQ(nullptr, envelope->GetLetter());
  EXPECT_EQ(nullptr, kept->GiveRep());
  KVOWoxModifyGeom changed(kept.get());
  EXPECT_EQ(0, kept->ModifyRep(changed));
  EXPECT_EQ(1, kept->IsRepUpToDate());
  EXPECT_EQ(0, envelope->GetGraphicAttributesStream());
  KVOVisPropertiesValues none;
  EXPECT_EQ(E_FAIL, envelope->AddFaceForTemporaryVisProperties("Face.1", NULL_var, none, KVOVPColor));
}

TEST(KVOWoxGeomVisu, EachViewHasOneEnvelopePerObjectAndTheUnfoldedOneShowsItsView) {
  Model m;
  KVOI3DGeoVisu_var first(Unk(m.p1)), second(Unk(m.p1));
  EXPECT_EQ(first.get(), second.get());
  KVOIUnfoldedGeoVisu_var unfolded(Unk(m.p1));
  ASSERT_TRUE(unfolded);
  auto* envelope = dynamic_cast<KVOWoxUnfoldedGeomVisu*>(unfolded->GetImpl(1));
  ASSERT_NE(nullptr, envelope);
  EXPECT_NE(static_cast<KVOWoxVisu*>(Envelope(m.p1)), static_cast<KVOWoxVisu*>(envelope));
  EXPECT_EQ(KVOUnicodeString(MfUnfoldedView), envelope->GetView());
  EXPECT_TRUE(dynamic_cast<KVOMechGeomVisu*>(envelope->GetLetter()));
}

TEST(KVOMechGeomVisu, AShapeShowsTheConstraintsOfTheInputsItAbsorbsAndItsOwnWhenTheInputsLoop) {
  Setting setting("ConstraintsInGeometry", 1);
  KVOPartBuilder b;
  KVOSpecFeature* sketch = b.Sketch(b.MainBody(), "Sketch.1");
  KVOSpecFeature* first = b.Pad(b.MainBody(), "Pad.1", sketch);
  KVOSpecFeature* second = b.Pocket(b.MainBody(), "Pocket.1", sketch);
  b.Constraint(first, "Length.1", first);
  b.Constraint(second, "Length.2", second);
  auto constraints = [&] {
    std::vector<std::string> shown = Shown(Envelope(second)->GiveRep());
    return std::count(shown.begin(), shown.end(), "constraint");
  };
  // The pocket's input, the pad, is absorbed: its constraint shows with the pocket's.
  EXPECT_EQ(2, constraints());
  // Inputs that come back on themselves: the walk stops, and the pocket keeps its own constraint.
  ASSERT_EQ(S_OK, KVOMfModel::SetMainInput(first, second));
  KVOWoxModifyGeom changed(Unk(second));
  Envelope(second)->ModifyRep(changed);
  EXPECT_EQ(1, constraints());
}

TEST(KVOMechGeomVisu, ABagCompletedTwiceSubscribesTheBodyToTheSolidsUpdatesOnce) {
  Model m;
  UpdateAll(m.b);
  auto* body = EnvelopeOf<KVOWoxToolVisuAbstract>(m.b.MainBody());
  ASSERT_NE(nullptr, body);
  auto* bodyLetter = dynamic_cast<KVOEventSubscriber*>(body->GetLetter());
  ASSERT_NE(nullptr, bodyLetter);
  KVOClassHandle<KVO3DBagRep> bag(new KVO3DBagRep);
  LetterOf(m.pad)->CompleteBag(bag.get());
  const int once = bodyLetter->CountCallbacks();
  LetterOf(m.pad)->CompleteBag(bag.get());
  EXPECT_GT(once, 0);
  EXPECT_EQ(once, bodyLetter->CountCallbacks());
}

namespace {
const char* const kDressedPoint = "KVORepsDressedPoint";

// A point that uses a dress-up visualisation and gives its path, noting the visualisation mode it is
// asked for its path in.
class KVORepsDressUp : public KVOIMultiVisuPersistent, public KVOIPathAccess {
  KVO_DECLARE_CLASS
 public:
  static inline int modeSeen = 0;
  HRESULT AddVisuIntf(const IID&) override { return E_FAIL; }
  HRESULT RemoveVisuIntf(const IID&) override { return E_FAIL; }
  HRESULT IsVisuIntfUsed(const IID&) override { return E_FAIL; }
  HRESULT GetVisuIntfList(KVORawCollPV*& iids) override {
    if (!iids) iids = new KVORawCollPV;
    iids->Append(const_cast<IID*>(&IID_KVOI3DGeoVisu));
    return S_OK;
  }
  KVOPathElement* GetPath() override {
    modeSeen = KVOWoxVisuManageInternal::GetIt()->GetVisuMode();
    auto* path = new KVOPathElement(ExtendedObject());
    path->AddRef();  // the caller's
    return path;
  }
};
KVO_IMPLEMENT_EXTENSION(KVORepsDressUp, CodeExtension, KVOBaseUnknown, "KVORepsDressedPoint")
KVO_BOA(KVOIMultiVisuPersistent, KVORepsDressUp)
KVO_BOA(KVOIPathAccess, KVORepsDressUp)
}  // namespace

TEST(KVOMechGeomVisu, ReplayingTheDressUpModesAtBirthRunsAsAnUpdateAndPutsTheModeBack) {
  if (!KVOFeatureCatalog::IsKnown(kDressedPoint)) {
    const std::string file = KVOTestTempDir() + "/KVORepsDressed.feat";
    std::ofstream(file) << kDressedPoint << " : GSMPoint\n";
    std::string error;
    ASSERT_TRUE(KVOFeatureCatalog::Load(file, error)) << error;
  }
  for (auto mode : {KVOWoxVisuManage::Normal, KVOWoxVisuManage::Rebuild}) {
    SCOPED_TRACE(int(mode));
    KVOWoxVisuManage::SetVisuMode(mode);
    KVOCallOnExit normal([] { KVOWoxVisuManage::SetVisuMode(KVOWoxVisuManage::Normal); });
    KVOPartBuilder b;
    KVOSpecFeature* set = b.Set("Geometrical Set.1", false);
    KVORepsDressUp::modeSeen = 0;
    KVOSpecFeature* point = b.Add(set, kDressedPoint, "Point.1");
    // The replay dispatches from the envelope's birth, before the envelope has its letter.
    KVOMechGeomVisu* letter = LetterOf(point);
    ASSERT_NE(nullptr, letter);
    EXPECT_EQ(int(KVOWoxVisuManage::Rebuild), KVORepsDressUp::modeSeen);
    EXPECT_EQ(int(mode), int(KVOWoxVisuManageInternal::GetIt()->GetVisuMode()));
    EXPECT_NE(nullptr, Envelope(point)->GiveRep());
  }
}

TEST(KVOMechGeomVisu, AFeatureOnTheWayToTheCurrentOneShowsTheChildThatLeadsThere) {
  Model m;
  UpdateAll(m.b);
  KVOSpecFeature* inner = m.b.Sketch(m.pad, "Sketch.2");
  m.b.SetCurrent(inner);
  KVORep* bag = Envelope(m.pad)->GiveRep();
  EXPECT_EQ(std::vector<std::string>{"Sketch"}, Shown(bag));
  const unsigned flags = LetterOf(m.pad)->GetFlags();
  EXPECT_TRUE(flags & KVOMechGeomVisu::ShowsChildTowardsCurrent);
  EXPECT_FALSE(flags & KVOMechGeomVisu::ShowsResult);
  // Once the current feature is elsewhere, the pad shows its result again.
  m.b.SetCurrent(m.pad);
  KVOWoxModifyGeom changed(Unk(m.pad));
  Envelope(m.pad)->ModifyRep(changed);
  EXPECT_EQ((std::vector<std::string>{"geometry", "geometry"}), Shown(bag));
  EXPECT_FALSE(LetterOf(m.pad)->GetFlags() & KVOMechGeomVisu::ShowsChildTowardsCurrent);
}
