// The set tests, activity services and the interfaces the modeler answers for its late types.
#include <gtest/gtest.h>

#include <algorithm>

#include "KVOBRepDecode.h"
#include "KVOCldBody.h"
#include "KVOCloudOfPoints.h"
#include "KVOGofActivityServices.h"
#include "KVOGofGhostFeatureServices.h"
#include "KVOGofListManager.h"
#include "KVOGofSetServices.h"
#include "KVOIBasicTool.h"
#include "KVOIDescendants.h"
#include "KVOIHYXTool.h"
#include "KVOIInputDescription.h"
#include "KVOIMechanicalFeature.h"
#include "KVOIMechanicalProperties.h"
#include "KVOIMechanicalTool.h"
#include "KVOIMf3DBehavior.h"
#include "KVOIMf3DBehavior2.h"
#include "KVOIMfInfiniteResult.h"
#include "KVOIMfMonoDimResult.h"
#include "KVOIMfZeroDimResult.h"
#include "KVOIPrtBooleanOperation.h"
#include "KVOIPrtContainer.h"
#include "KVOIPrtPart.h"
#include "KVOISketch.h"
#include "KVOMcoReplaceObject.h"
#include "KVOMfLateTypes.h"
#include "KVOMfModel.h"
#include "KVOMfModelScannerStrategy.h"
#include "KVOMfUpdateEngine.h"
#include "KVOObject.h"
#include "KVOPartBuilder.h"
#include "KVOPathElement.h"
#include "KVOQXServicesForVisu.h"
#include "KVOSpecContainer.h"

namespace {
// Returns the first feature with the alias, so aliases looked up this way should be unique. A
// missing one adds a failure to the test and returns null, and the caller goes on with that null.
KVOSpecFeature* Find(KVODocument* doc, const char* alias) {
  for (KVOSpecFeature* f : doc->GetSpecContainerImpl()->AllFeatures())
    if (f->GetAlias().str() == alias) return f;
  ADD_FAILURE() << alias;
  return nullptr;
}
// A null feature stays null through the cast, so a failed lookup reaches the tested call as null.
KVOBaseUnknown* U(KVOSpecFeature* f) {
  return static_cast<KVOISpecObject*>(f);
}

// Holds one reference to the sample document and gives it back at the end. Features returned by
// the lookup belong to the document and must not be used after the Sample is gone.
struct Sample {
  KVODocument* doc = KVOPartBuilder::BuildSample();
  ~Sample() { doc->Release(); }
  KVOSpecFeature* operator[](const char* alias) const { return Find(doc, alias); }
};
}  // namespace

TEST(KVOGofSetServices, AnswerZeroForYesAndExactlyOneForNo) {
  Sample s;
  const char* private_set = "External References";
  struct Case {
    const char* alias;
    HRESULT set, solid, surface, ordered, ogs, gs, gsOrOgs, privateGs;
    int body, solidBody;
  };
  // In the HRESULT columns 0 means yes and 1 means no, while the last two columns are plain flags
  // with 1 for yes. Geometrical Set.2 therefore reads as a set, not solid, surface, ordered, an
  // OGS, not a GS, and no body. PartBody is ordered too without being an OGS.
  const Case cases[] = {
      {"PartBody", 0, 0, 1, 0, 1, 1, 1, 1, 1, 1},
      {"Body.2", 0, 0, 1, 0, 1, 1, 1, 1, 1, 1},
      {"Geometrical Set.1", 0, 1, 0, 1, 1, 0, 0, 1, 0, 0},
      {"Geometrical Set.2", 0, 1, 0, 0, 0, 1, 0, 1, 0, 0},
      {private_set, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0},
      {"Pad.1", 1, 1, 1, 1, 1, 1, 1, 1, 0, 0},
      {"Part1", 1, 1, 1, 1, 1, 1, 1, 1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.alias);
    KVOBaseUnknown* o = U(s[c.alias]);
    EXPECT_EQ(c.set, KVOGofSetServices::IsASet(o));
    EXPECT_EQ(c.solid, KVOGofSetServices::IsASolidSet(o));
    EXPECT_EQ(c.surface, KVOGofSetServices::IsASurfaceSet(o, 0));
    EXPECT_EQ(c.ordered, KVOGofSetServices::IsAnOrderedSet(o, 0));
    EXPECT_EQ(c.ogs, KVOGofSetServices::IsAnOGS(o, 0));
    EXPECT_EQ(c.gs, KVOGofSetServices::IsAGS(o, 0));
    EXPECT_EQ(c.gsOrOgs, KVOGofSetServices::IsAGSOrAnOGS(o, 0));
    // The mode changes the answer. With 0 both geometrical sets and External References count;
    // with 2 only External References does.
    EXPECT_EQ(c.privateGs, KVOGofSetServices::IsAGSOrAnOGS(o, 2));
    EXPECT_EQ(c.body, KVOGofSetServices::IsABody(o));
    EXPECT_EQ(c.solidBody, KVOGofSetServices::IsASolidBody(o));
  }
  // Pad.2 lies in Body.2, which Add.1 holds inside PartBody, so being under a set reaches through
  // boolean operations.
  EXPECT_EQ(S_OK, KVOGofSetServices::IsUnderSet(U(s["Pad.2"]), U(s["PartBody"])));
  EXPECT_EQ(S_FALSE, KVOGofSetServices::IsUnderSet(U(s["Point.1"]), U(s["PartBody"])));
  EXPECT_EQ(E_INVALIDARG, KVOGofSetServices::IsASolidSet(nullptr));
}

TEST(KVOGofActivityServices, FeaturesToggleBodiesAndThePartRefuse) {
  Sample s;
  EXPECT_EQ(S_OK, KVOGofActivityServices::InActivate(U(s["Pocket.1"])));
  // Neither of the two real answers, so the 0 expected below must come from the call.
  int status = -1;
  EXPECT_EQ(S_OK, KVOGofActivityServices::ActivityStatus(U(s["Pocket.1"]), status));
  EXPECT_EQ(0, status);
  KVOIMechanicalProperties_var props(U(s["Pocket.1"]));
  // Reads the same state through the feature's own interface, which shows that the service changed
  // the feature itself.
  EXPECT_NE(0, props->IsInactive());
  EXPECT_EQ(S_OK, KVOGofActivityServices::Activate(U(s["Pocket.1"])));
  EXPECT_EQ(0, props->IsInactive());
  // A negative HRESULT is a failure. The test asks only for that and leaves the exact code open.
  EXPECT_LT(KVOGofActivityServices::InActivate(U(s["PartBody"])), 0);
  EXPECT_LT(KVOGofActivityServices::InActivate(U(s["Part1"])), 0);
  EXPECT_LT(KVOGofActivityServices::InActivate(nullptr), 0);
}

// Succeeding with 0 means deactivated, failing means the object has no activity to change: the
// status is only written on success.
TEST(KVOGofActivityServices, ActivityStatusSucceedsOnlyForFeaturesWithAnActivity) {
  Sample s;
  ASSERT_EQ(S_OK, KVOGofActivityServices::InActivate(U(s["Pocket.1"])));
  struct Case {
    const char* object;
    HRESULT rc;
    int status;
  };
  // The -7 rows show that status was left alone: it is the value set before each call. A caller
  // must look at the return code first, since 0 in status alone could also be a leftover.
  const Case cases[] = {
      {"Pad.1", S_OK, 1},
      {"Pocket.1", S_OK, 0},
      {"PartBody", E_FAIL, -7},
      {"Part1", E_FAIL, -7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.object);
    int status = -7;
    EXPECT_EQ(c.rc, KVOGofActivityServices::ActivityStatus(U(s[c.object]), status));
    EXPECT_EQ(c.status, status);
  }
  int status = -7;
  EXPECT_EQ(E_INVALIDARG, KVOGofActivityServices::ActivityStatus(nullptr, status));
  EXPECT_EQ(-7, status);
}

TEST(KVOMfInterfaces, LateTypesAnswerTheirInterfacesThroughTheDictionary) {
  Sample s;
  KVOIPrtPart_var part(U(s["Part1"]));
  ASSERT_TRUE(!!part);
  // Handles are compared with handles of the same interface, so the test is about the object and
  // not about which of its interfaces was returned.
  EXPECT_TRUE(part->GetMainBody() == KVOISpecObject_var(U(s["PartBody"])));
  EXPECT_TRUE(part->GetExternalReferenceBody() == KVOISpecObject_var(U(s["External References"])));
  EXPECT_TRUE(part->GetSecondReservedBody() == KVOISpecObject_var(U(s["Construction"])));
  EXPECT_TRUE(part->GetCurrentFeature() == KVOISpecObject_var(U(s["Add.1"])));
  // The part cannot be left without a current feature by passing null.
  EXPECT_EQ(E_INVALIDARG, part->SetCurrentFeature(nullptr));
  KVOIPrtContainer_var cont(s.doc->FindContainer("KVOPrtCont"));
  ASSERT_TRUE(!!cont);
  EXPECT_TRUE(cont->GetPart() == part);
  EXPECT_TRUE(!!cont->GetGeometricContainer());
  KVOIMechanicalFeature_var mf(U(s["Point.1"]));
  EXPECT_TRUE(mf->GetPart() == part);

  struct Presence {
    const char* alias;
    bool basicTool, mechanicalTool, hyxTool, sketch, zeroDim, boolean;
  };
  // Each row checks the absences as well as the presences. PartBody and Geometrical Set.1 are both
  // basic tools, but one is a mechanical tool and the other a HYX tool. Pad.1 answers none of the
  // six.
  const Presence presence[] = {
      {"PartBody", true, true, false, false, false, false},
      {"Geometrical Set.1", true, false, true, false, false, false},
      {"Sketch.1", false, false, false, true, false, false},
      {"Point.1", false, false, false, false, true, false},
      {"Add.1", false, false, false, false, false, true},
      {"Pad.1", false, false, false, false, false, false},
  };
  for (const Presence& p : presence) {
    SCOPED_TRACE(p.alias);
    KVOBaseUnknown* o = U(s[p.alias]);
    EXPECT_EQ(p.basicTool, !!KVOIBasicTool_var(o));
    EXPECT_EQ(p.mechanicalTool, !!KVOIMechanicalTool_var(o));
    EXPECT_EQ(p.hyxTool, !!KVOIHYXTool_var(o));
    EXPECT_EQ(p.sketch, !!KVOISketch_var(o));
    EXPECT_EQ(p.zeroDim, !!KVOIMfZeroDimResult_var(o));
    EXPECT_EQ(p.boolean, !!KVOIPrtBooleanOperation_var(o));
  }

  KVOIPrtBooleanOperation_var add(U(s["Add.1"]));
  EXPECT_TRUE(add->GetOperatedBody() == KVOISpecObject_var(U(s["Body.2"])));
  // The link reads both ways: the operation names its body, and the body names the operation that
  // uses it.
  EXPECT_TRUE(KVOIBasicTool_var(U(s["Body.2"]))->GetOperation() == KVOISpecObject_var(U(s["Add.1"])));
  EXPECT_NE(0, KVOQXServicesForVisu::IsAnOperatedTool(U(s["Body.2"])));
  EXPECT_EQ(0, KVOQXServicesForVisu::IsAnOperatedTool(U(s["PartBody"])));
  // Asked of a feature inside the operated body, not of the body itself, and still finds Add.1.
  EXPECT_TRUE(KVOQXServicesForVisu::GetBooleanOperation(U(s["Pad.2"])) == KVOISpecObject_var(U(s["Add.1"])));

  KVOIInputDescription_var pocket(U(s["Pocket.1"]));
  int type = -1;
  KVOISpecObject_var main;
  EXPECT_EQ(S_OK, pocket->GetFeatureType(type));
  EXPECT_EQ(1, type);
  EXPECT_EQ(S_OK, pocket->GetMainInput(main));
  // Pocket.1 builds on Pad.1, the solid feature before it in PartBody.
  EXPECT_TRUE(main == KVOISpecObject_var(U(s["Pad.1"])));
  KVOIInputDescription_var pad(U(s["Pad.1"]));
  // Pad.1 is the first solid feature of its body, so it has no main input. The handle still holds
  // Pad.1 from the call before, and the failing call must clear it.
  EXPECT_EQ(E_FAIL, pad->GetMainInput(main));
  EXPECT_TRUE(!main);
}

// 3D geometry is a shape (never a solid unless it keeps one), so that the vis properties can
// refine it into point, line, plane, volume or cloud through the kind interfaces.
TEST(KVOMfInterfaces, BehaviourOfEachKindOfElement) {
  KVOPartBuilder b;
  KVOSpecFeature* set = b.Set("Set", false);
  KVOSpecFeature* sketch = b.Sketch(b.MainBody(), "Sketch.1");
  KVOSpecFeature* pad = b.Pad(b.MainBody(), "Pad.1", sketch);
  struct Case {
    KVOSpecFeature* feature;
    bool solid, shape, datum, zeroDim, monoDim, infinite, special, cloud, cloudBody;
  };
  // The last six columns are the kind interfaces, and a row has at most one of them. The law has
  // none and remains a plain shape. The pad is a solid shape but no datum, while GSMSolid is all
  // three. The body is solid without being a shape, and the set and the sketch are nothing of the
  // kind.
  const Case cases[] = {
      {b.Add(set, "GSMPoint", "Point"), false, true, true, true, false, false, false, false, false},
      {b.Add(set, "GSMLine", "Line"), false, true, true, false, true, false, false, false, false},
      {b.Add(set, "GSMAxis", "Axis"), false, true, true, false, true, false, false, false, false},
      {b.Add(set, "GSMPlane", "Plane"), false, true, true, false, false, true, false, false, false},
      {b.Add(set, "GSMVolume", "Volume"), false, true, true, false, false, false, true, false, false},
      {b.Add(set, "CloudOfPoints", "Cloud"), false, true, true, false, false, false, false, true, false},
      {b.Add(set, "CloudBody", "CloudBody"), false, true, true, false, false, false, false, false, true},
      {b.Add(set, "HYXLaw", "Law"), false, true, true, false, false, false, false, false, false},
      {b.Add(b.MainBody(), "GSMSolid", "Solid"), true, true, true, false, false, false, false, false, false},
      {pad, true, true, false, false, false, false, false, false, false},
      {b.MainBody(), true, false, false, false, false, false, false, false, false},
      {set, false, false, false, false, false, false, false, false, false},
      {sketch, false, false, false, false, false, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.feature->GetAlias().str());
    KVOBaseUnknown* o = U(c.feature);
    KVOIMf3DBehavior_var behaviour(o);
    ASSERT_TRUE(!!behaviour);
    // Any code that is not negative counts as yes here, unlike in the set services, where S_FALSE
    // means no.
    EXPECT_EQ(c.solid, behaviour->IsASolid() >= 0);
    EXPECT_EQ(c.shape, behaviour->IsAShape() >= 0);
    EXPECT_EQ(c.datum, behaviour->IsADatum() >= 0);
    EXPECT_EQ(c.zeroDim, !!KVOIMfZeroDimResult_var(o));
    EXPECT_EQ(c.monoDim, !!KVOIMfMonoDimResult_var(o));
    EXPECT_EQ(c.infinite, !!KVOIMfInfiniteResult_var(o));
    KVOIMf3DBehavior2_var behaviour2(o);
    // Not every element need answer this second interface. A null handle counts as not special and
    // is never called.
    EXPECT_EQ(c.special, behaviour2 && behaviour2->IsASpecialShape() >= 0);
    EXPECT_EQ(c.cloud, !!KVOCloudOfPoints_var(o));
    EXPECT_EQ(c.cloudBody, !!KVOCldBody_var(o));
  }
}

TEST(KVOMfInterfaces, DescendantsByInterfaceNameComeInTreeOrder) {
  Sample s;
  KVOIDescendants_var part(U(s["Part1"]));
  KVOListValKVOISpecObject_var tools;
  // Children are picked by an interface name here and by a type name further down; both kinds of
  // name are accepted.
  part->GetAllChildren("KVOIBasicTool", tools);
  std::vector<std::string> names;
  for (auto& t : tools) names.push_back(KVOSpecFeature::From(t.get())->GetAlias().str());
  // The order is depth first: Body.2 sits under Add.1 inside PartBody, so it comes before External
  // References, which the part holds directly.
  EXPECT_EQ((std::vector<std::string>{"PartBody", "Body.2", "External References", "Construction",
                                      "Geometrical Set.1", "Geometrical Set.2"}),
            names);
  KVOListValKVOISpecObject_var direct;
  part->GetDirectChildren("MechanicalTool", direct);
  // Only PartBody is counted. Body.2 is a body as well but lies deeper, under Add.1.
  EXPECT_EQ(1, direct.Size());
}

TEST(KVOGofListManager, RemovalLeavesANullThatRemoveNullsDrops) {
  Sample s;
  KVOListValKVOBaseUnknown_var list;
  for (const char* a : {"Pad.1", "Pocket.1", "Add.1"}) list.Append(KVOBaseUnknown_var(U(s[a])));
  KVOBaseUnknown_var pocket(U(s["Pocket.1"]));
  // Returns the position counted from 1, so Pocket.1 is found at 2. The slot is set to null and
  // not closed up, which keeps Add.1 at position 3 for a caller still walking the list.
  EXPECT_EQ(2, KVOGofListManager::QuickLocateAndRemove(&list, pocket));
  EXPECT_EQ(3, list.Size());
  EXPECT_TRUE(!list[2]);
  // 0 means not found, which is free for this use because positions start at 1.
  EXPECT_EQ(0, KVOGofListManager::QuickLocate(&list, pocket));
  // Closes the gaps in one go; positions taken before this call are no longer valid.
  KVOGofListManager::RemoveNulls(&list);
  EXPECT_EQ(2, list.Size());
}

TEST(KVOMfLateTypes, EachNamesADeclaredTypeThatItsFeaturesAreKindsOf) {
  Sample s;
  KVOPartBuilder b;
  struct Case {
    const char* type;
    KVOSpecFeature* feature;
    KVOSpecFeature* other;
  };
  // Each row pairs a feature of the type with one that is not of it, often a near relative: Body.2
  // against a geometrical set, and a geometrical set against PartBody.
  const Case cases[] = {
      {MfGeomElt, s["Point.1"], s["Sketch.1"]},
      {MfConstraint, s["Length.1"], s["Pad.1"]},
      {MfTool, s["Body.2"], s["Geometrical Set.1"]},
      {MfHYXTool, s["Geometrical Set.2"], s["PartBody"]},
      {MfUserFeature, b.Add(b.Part(), "UserFeature", "UDF.1"), s["Pad.1"]},
      {MfBloc, b.Add(b.Part(), "Bloc", "Bloc.1"), s["Length.1"]},
      {MfPartProperties, b.Add(b.Part(), "PartProperties", "Properties"), s["Part1"]},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    // The name must be known to the type dictionary, so that a misspelt constant is told apart
    // from a feature of the wrong type.
    EXPECT_NE(nullptr, KVOMetaClass::Find(c.type));
    EXPECT_EQ(1, static_cast<KVOISpecObject*>(c.feature)->IsSubTypeOf(c.type));
    EXPECT_EQ(0, static_cast<KVOISpecObject*>(c.other)->IsSubTypeOf(c.type));
  }
}

// A scan steps through the features of the part's bodies and sets in model order, an operated body's
// features before the operation that holds it.
TEST(KVOMfModelScannerStrategy, StepsThroughTheHistoryInModelOrder) {
  Sample s;
  KVOMfModelScannerStrategy scan(U(s["Part1"]));
  std::string names;
  // A reference into the scanner, so it may be used only as long as scan lives.
  const KVOListValKVOISpecObject_var& features = scan.GetFeatureList();
  for (int i = 1; i <= features.Size(); ++i)
    names += (i > 1 ? " " : "") + KVOSpecFeature::From(features[i].get())->GetAlias().str();
  // Sketch.3 and Pad.2 belong to Body.2 and stand just before Add.1, which uses that body. The
  // bodies and sets themselves are not listed, only what they contain.
  EXPECT_EQ(
      "Sketch.1 Pad.1 Sketch.2 Pocket.1 Sketch.3 Pad.2 Add.1 Point.1 Point.2 Line.1 Plane.1 Point.3 Plane.2",
      names);
  // A new scan stands before the first feature: there is no current one, going back fails, and the
  // first Next arrives at Sketch.1.
  EXPECT_FALSE(scan.Current());
  EXPECT_EQ(E_FAIL, scan.Previous());
  EXPECT_EQ(S_OK, scan.Next());
  EXPECT_EQ(KVOISpecObject_var(static_cast<KVOISpecObject*>(s["Sketch.1"])), scan.Current());
  // One past the end is refused. The position is still 1 afterwards, so a refused move does not
  // lose the place.
  EXPECT_EQ(E_INVALIDARG, scan.SetPosition(features.Size() + 1));
  EXPECT_EQ(1, scan.GetPosition());
  EXPECT_EQ(S_OK, scan.SetPosition(features.Size()));
  // At the last of the 13 features Next fails and stays there; the scan does not run off the end
  // and Plane.2 remains current.
  EXPECT_EQ(E_FAIL, scan.Next());
  EXPECT_EQ(KVOISpecObject_var(static_cast<KVOISpecObject*>(s["Plane.2"])), scan.Current());
  // Pad.1 is neither a part nor a body or set with a history, so its scan is empty.
  EXPECT_EQ(0, KVOMfModelScannerStrategy(U(s["Pad.1"])).GetFeatureList().Size());
}

TEST(KVOGofSetServices, RootsAreTheOutermostBodyOrOrderedSetAboveAnElement) {
  Sample s;
  struct Case {
    const char* element;
    const char* solidRoot;
    const char* orderedRoot;
  };
  // An empty name stands for E_FAIL and a null root. Pad.2 climbs past its own Body.2 to PartBody.
  // Point.3 has an ordered root but no solid one, because its set is ordered yet is not a body. A
  // body is its own root.
  const Case cases[] = {
      {"Pad.1", "PartBody", "PartBody"},
      {"Pad.2", "PartBody", "PartBody"},  // its body is operated by Add.1 in PartBody
      {"PartBody", "PartBody", "PartBody"},
      {"Point.3", "", "Geometrical Set.2"},
      {"Point.1", "", ""},
      {"Part1", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.element);
    for (bool solid : {true, false}) {
      // A fresh handle for each call, so a root found by one question cannot pass for the answer
      // to the other.
      KVOISpecObject_var root;
      HRESULT rc = solid ? KVOGofSetServices::GetSolidRoot(U(s[c.element]), root)
                         : KVOGofSetServices::GetOrderedRoot(U(s[c.element]), root);
      const std::string expected = solid ? c.solidRoot : c.orderedRoot;
      EXPECT_EQ(expected.empty() ? E_FAIL : S_OK, rc);
      EXPECT_EQ(expected, root ? KVOSpecFeature::From(root.get())->GetAlias().str() : "");
    }
  }
  KVOISpecObject_var root;
  EXPECT_EQ(E_INVALIDARG, KVOGofSetServices::GetSolidRoot(nullptr, root));
}

namespace {
// Two points and a feature that uses the first one twice, through a component and a list.
struct ReplaceModel {
  // Must stay the first member: the initializers below call it, and members are initialized in the
  // order of their declaration.
  KVOPartBuilder b;
  KVOSpecFeature* set = b.Set("Geometrical Set.1", false);
  KVOSpecFeature* sketch = b.Sketch(b.MainBody(), "Sketch.1");
  KVOSpecFeature* input = b.Point(set, "Point.1", 0, 0, 0);
  KVOSpecFeature* other = b.Point(set, "Point.2", 1, 0, 0);
  KVOSpecFeature* user = b.Add(b.MainBody(), "Pad", "User.1");
  ReplaceModel() {
    // Leaves the input referenced twice, as MainInput and as the second entry of Inputs, with
    // Point.2 as the first entry. The counts in the tests below rest on this.
    user->SetFeatureAttr("MainInput", input);
    user->AppendFeatureAttr("Inputs", other);
    user->AppendFeatureAttr("Inputs", input);
  }
  // Builds a path that starts at the part and ends at the given feature; with null it ends at the
  // part itself.
  KVOClassHandle<KVOPathElement> PathTo(KVOSpecFeature* f) {
    KVOClassHandle<KVOPathElement> path(new KVOPathElement(U(b.Part())));
    if (f) path->AddChildElement(U(f));
    return path;
  }
};
}  // namespace

TEST(KVOMcoReplaceObject, EveryReferenceToTheInputComesToDesignateTheReplacement) {
  ReplaceModel m;
  // Marks the user as up to date so that the last check can show the replace taking this away.
  m.user->SetUpToDate(true, 1);
  KVOMcoReplaceObject replace(U(m.input), &IID_KVOBaseUnknown, &IID_KVOBaseUnknown, m.PathTo(m.input).get());
  EXPECT_EQ(E_FAIL, replace.DoReplace(1)) << "nothing to replace with yet";
  // Counts references and not users: the one user refers to the input by MainInput and by Inputs,
  // which makes 2. With a replacement set the count drops to 0, before anything is really
  // replaced.
  EXPECT_EQ(2, replace.NumberNotReplacedElements(0));
  ASSERT_EQ(S_OK, replace.SetForReplacePath(m.PathTo(m.other).get(), 0));
  EXPECT_EQ(0, replace.NumberNotReplacedElements(0));
  replace.SetCycleDetection(0);
  ASSERT_EQ(S_OK, replace.DoReplace(1));
  EXPECT_EQ(1, replace.GetReplaceStatus(1));
  EXPECT_EQ(1, replace.GetModifiedStatus());
  EXPECT_EQ(m.other, m.user->GetFeatureAttr("MainInput"));
  // Each entry is replaced in its place and duplicates are kept: the list of Point.2 and Point.1
  // becomes Point.2 twice.
  EXPECT_EQ((std::vector<KVOSpecFeature*>{m.other, m.other}), m.user->GetFeatureListAttr("Inputs"));
  EXPECT_TRUE(m.input->GetPointingFeatures().empty()) << "the input's users know it no more";
  // One entry per reference: Point.2 was in Inputs already and gains MainInput and the second list
  // entry, so the user appears three times.
  EXPECT_EQ(3u,
            std::count(m.other->GetPointingFeatures().begin(), m.other->GetPointingFeatures().end(), m.user));
  EXPECT_EQ(0, m.user->IsUpToDate()) << "the user must be updated on its new input";
  // Done again, nothing is left to change.
  ASSERT_EQ(S_OK, replace.DoReplace(1));
  EXPECT_EQ(1, replace.GetReplaceStatus(1));
  // The status still says success, but the modified flag is back to 0: it speaks of the last run
  // only.
  EXPECT_EQ(0, replace.GetModifiedStatus());
}

// A path that ends at a cell of a result replaces the input by a B-Rep feature of that cell's kind.
TEST(KVOMcoReplaceObject, ACellDroppedOnIsDesignatedByABRepFeatureMadeForIt) {
  KVOPartBuilder b;
  KVOSpecFeature* pad = b.Pad(b.MainBody(), "Pad.1", b.Sketch(b.MainBody(), "Sketch.1"));
  // The cells named below belong to the pad's computed result, so the part is updated first.
  KVOMfUpdateEngine::Update(b.Part());
  // Spells a cell name from its kind, the pad's id and a number: with id 12, edge 5 reads
  // "Edge:(F12;5)".
  auto cell = [&](const char* kind, int n) {
    return std::string(kind) + ":(F" + std::to_string(pad->GetId()) + ";" + std::to_string(n) + ")";
  };
  // The reference to be replaced: a B-Rep feature under the pad for edge 1, which the fillet then
  // takes as its input.
  KVOSpecFeature* edge = b.Add(pad, "FeatureREDGE", "");
  edge->SetFeatureAttr("Master", pad);
  edge->SetStringAttr("Name", cell("Edge", 1));
  KVOSpecFeature* fillet = b.Add(b.MainBody(), "Fillet", "Fillet.1");
  fillet->AppendFeatureAttr("Inputs", edge);
  struct Case {
    const char* kind;
    int n, dimension;
    const char* lateType;
  };
  // The passes build on each other: the first turns edge 1 into edge 5, the second turns that into
  // face 2. So the type of the new feature follows the cell dropped on, not the input it replaces.
  for (const Case& c : {Case{"Edge", 5, 1, "FeatureREDGE"}, Case{"Face", 2, 2, "FeatureRSUR"}}) {
    SCOPED_TRACE(c.kind);
    KVOClassHandle<KVOPathElement> path(new KVOPathElement(U(b.Part())));
    path->AddChildElement(U(b.MainBody()));
    path->AddChildElement(U(pad));
    // The path ends at the cell itself, which is not a feature of the model. The dimension goes
    // with the kind, 1 for an edge and 2 for a face.
    path->AddChildElement(KVOBRepAccessOf(pad, cell(c.kind, c.n).c_str(), c.dimension).get());
    KVOMcoReplaceObject replace(U(fillet->GetFeatureListAttr("Inputs")[0]));
    ASSERT_EQ(S_OK, replace.SetForReplacePath(path.get(), 0));
    ASSERT_EQ(S_OK, replace.DoReplace(1));
    EXPECT_EQ(1, replace.GetModifiedStatus());
    // Read again from the list, because the replace puts a newly made feature into that place.
    KVOSpecFeature* made = fillet->GetFeatureListAttr("Inputs")[0];
    EXPECT_TRUE(made->IsSubTypeOf(c.lateType));
    EXPECT_EQ(pad, made->GetFeatureAttr("Master"));
    // The new feature is put under the pad that owns the cell, not under the fillet that uses it.
    EXPECT_EQ(pad, made->GetFatherFeature());
    EXPECT_EQ(cell(c.kind, c.n), made->FindAttribute("Name")->stringValue);
  }
  // A cell of another part's result is no replacement in this one.
  KVOPartBuilder other;
  KVOSpecFeature* foreign = other.Pad(other.MainBody(), "Pad.9", other.Sketch(other.MainBody(), "Sketch.9"));
  KVOMfUpdateEngine::Update(other.Part());
  KVOClassHandle<KVOPathElement> away(new KVOPathElement(U(foreign)));
  const std::string name = "Edge:(F" + std::to_string(foreign->GetId()) + ";1)";
  away->AddChildElement(KVOBRepAccessOf(foreign, name.c_str(), 1).get());
  KVOMcoReplaceObject replace(U(fillet->GetFeatureListAttr("Inputs")[0]));
  // The refusal already comes when the path is set, so no replace has to be tried for it.
  EXPECT_EQ(E_FAIL, replace.SetForReplacePath(away.get(), 0));
}

// A reference stays where replacing it would make its user depend on itself.
TEST(KVOMcoReplaceObject, AReferenceStaysWhereTheReplaceWouldMakeACycle) {
  struct Case {
    const char* name;
    bool replacementIsTheUser, replacementUsesTheUser;
    int detection, left;
  };
  // The last column counts the references that stay. A user can never become its own input, so
  // both its references stay whatever the detection says. Only the indirect cycle depends on the
  // switch: with detection on both stay, with it off both are replaced.
  const Case cases[] = {
      {"the user itself", true, false, 1, 2},
      {"the user itself, detection off", true, false, 0, 2},
      {"a feature that uses the user", false, true, 1, 2},
      {"a feature that uses the user, detection off", false, true, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ReplaceModel m;
    KVOSpecFeature* replacement = c.replacementIsTheUser ? m.user : m.other;
    // Makes Point.2 depend on the user, so giving Point.2 to the user as an input would close a
    // loop.
    if (c.replacementUsesTheUser) m.other->SetFeatureAttr("MainInput", m.user);
    KVOMcoReplaceObject replace(U(m.input));
    replace.SetCycleDetection(c.detection);
    ASSERT_EQ(S_OK, replace.SetForReplacePath(m.PathTo(replacement).get(), 0));
    // Asked before the replace, the count foretells its outcome; asked again afterwards it gives
    // the same number.
    EXPECT_EQ(c.left, replace.NumberNotReplacedElements(0));
    // The call returns S_OK even when every reference was left in place. Only the replace status
    // and the modified flag tell whether anything happened.
    ASSERT_EQ(S_OK, replace.DoReplace(1));
    EXPECT_EQ(c.left ? 0 : 1, replace.GetReplaceStatus(1));
    EXPECT_EQ(c.left ? 0 : 1, replace.GetModifiedStatus());
    EXPECT_EQ(c.left ? m.input : replacement, m.user->GetFeatureAttr("MainInput"));
    EXPECT_EQ(c.left, replace.NumberNotReplacedElements(0));
  }
}

TEST(KVOMcoReplaceObject, OnlyAFeatureOfTheInputsModelOtherThanItReplacesIt) {
  ReplaceModel m;
  KVOPartBuilder elsewhere;
  KVOMcoReplaceObject replace(U(m.input));
  KVOClassHandle<KVOPathElement> foreign(new KVOPathElement(U(elsewhere.MainBody()))),
      itself = m.PathTo(m.input);
  // Three paths that are refused: none at all, one that ends at the input itself, and one that
  // ends in another part's model.
  for (KVOPathElement* bad : {static_cast<KVOPathElement*>(nullptr), itself.get(), foreign.get()})
    EXPECT_EQ(E_FAIL, replace.SetForReplacePath(bad, 0));
  // No path was accepted, so the object is still without a replacement, as if none had been
  // offered.
  EXPECT_EQ(E_FAIL, replace.DoReplace(1));
  EXPECT_EQ(m.input, m.user->GetFeatureAttr("MainInput"));
  // A path that goes on below the feature is taken at the feature.
  KVOClassHandle<KVOPathElement> below = m.PathTo(m.other);
  // The path now runs from the part over Point.2 and Sketch.1 to an object that is no feature.
  // That last one is skipped and Sketch.1 is taken, not Point.2 above it.
  below->AddChildElement(U(m.sketch));
  KVOBaseUnknown_var cell(new KVOObject("TestCell"));
  below->AddChildElement(cell.get());
  ASSERT_EQ(S_OK, replace.SetForReplacePath(below.get(), 0));
  ASSERT_EQ(S_OK, replace.DoReplace(1));
  EXPECT_EQ(m.sketch, m.user->GetFeatureAttr("MainInput")) << "the deepest feature of the model";
}

TEST(KVOMcoReplaceObject, AFeatureCanBeReplacedByItsMainInput) {
  ReplaceModel m;
  KVOMcoReplaceObject byMain(U(m.user));
  KVOPathElement* path = nullptr;
  ASSERT_EQ(S_OK, byMain.GetPossibleForReplacePath(1, path));
  KVOClassHandle<KVOPathElement> held;
  // Takes over the reference that came back in path, before any check that could leave the test
  // early, so the path is released in each case.
  held.Attach(path);
  ASSERT_NE(nullptr, path);
  // The user's MainInput is Point.1, and the offered path ends there.
  EXPECT_EQ(U(m.input), path->GetLeafElement());
  KVOMcoReplaceObject none(U(m.input));
  // A point has no main input to offer. The call fails and sets path to null; the earlier path is
  // not lost, since held still owns it.
  EXPECT_EQ(E_FAIL, none.GetPossibleForReplacePath(1, path));
  EXPECT_EQ(nullptr, path);
}

TEST(KVOGofGhostFeatureServices, AGhostIsAFeatureMarkedSo) {
  Sample s;
  EXPECT_EQ(0, KVOGofGhostFeatureServices::IsAGhostFeature(U(s["Pad.1"])));
  // Setting the property is all it takes: the same feature answers 0 before and 1 after.
  ASSERT_EQ(S_OK, s["Pad.1"]->SetProperty("Ghost"));
  EXPECT_EQ(1, KVOGofGhostFeatureServices::IsAGhostFeature(U(s["Pad.1"])));
  // Null simply counts as no ghost, whereas the set tests answer null with E_INVALIDARG.
  EXPECT_EQ(0, KVOGofGhostFeatureServices::IsAGhostFeature(nullptr));
}
