// The root of the vis-properties family: expansion of "all", answer codes, set and reset, standard
// colours, the working view, local reads and the root tool.
#include <gtest/gtest.h>

#include "KVOBRepDecode.h"
#include "KVOBrpObject.h"
#include "KVOEMechFeatVisProperties.h"
#include "KVOGofColorOnNodeServices.h"
#include "KVOGraphicPropertiesTransactionManager.h"
#include "KVOIBRepAccess.h"
#include "KVOInit.h"
#include "KVOMfUpdateEngine.h"
#include "KVOMfViewDefs.h"
#include "KVOPropertiesTestModel.h"
#include "KVOWoxVisPropPeers.h"

namespace {
class RootProperties : public KVOEMechFeatVisProperties {
 public:
  using KVOEMechFeatVisProperties::GetGraphicStandardProperties;
  using KVOEMechFeatVisProperties::GetRootTool;
  // A type whose standard cannot be supplied, to see one failing read inside an expansion.
  int failingStandard = -1;
  // Borrowed, not counted: the test that sets it must keep the target alive for as long as it is
  // set. Null means no owner, so a read of a value not held ends at the standard.
  KVOIVisPropertiesAbstract* owner = nullptr;
  HRESULT GetStandardProperties(KVOVisPropertiesValues& values, KVOVisPropertyType type,
                                int geomType) override {
    // Only the standard of the chosen type fails. A value that was set is still read, since the
    // standard is not asked for then.
    if (type == failingStandard) return E_FAIL;
    return KVOEMechFeatVisProperties::GetStandardProperties(values, type, geomType);
  }
  // The mode, geometry type and index are ignored, so reads and sets get the same owner. The
  // reference added here is for the caller, who takes it over, as the Attach on this call does
  // elsewhere in these tests.
  KVOIVisPropertiesAbstract* GetPropertyOwner(int, int, unsigned) override {
    if (owner) owner->AddRef();
    return owner;
  }
};

// One value for every single property type.
KVOVisPropertiesValues AllValues() {
  // Filling every type matters to the expansion tests: a set of "all" fails when one of its types
  // has no value here.
  KVOVisPropertiesValues v;
  v.SetColor(1, 2, 3, 0);
  v.SetOpacity(100, 0);
  v.SetSymbol(4);
  v.SetLineType(5);
  v.SetWidth(6);
  v.SetAsmLevel(7);
  v.SetLayer(8);
  v.SetShowAttr(1);
  v.SetPickAttr(0);
  v.SetLowIntAttr(1);
  v.SetRenderingAttr(2);
  return v;
}

// Gives the answer code and drops the value. The type is an int so that a number outside the
// enumeration, such as 12, can be tried. An object with no value and no owner answers
// KVO_VIS_STANDARD_VALUE_ONLY.
HRESULT ReadOne(KVOEMechFeatVisProperties* p, int type, int geomType) {
  KVOVisPropertiesValues v;
  return p->GetPropertiesAtt(v, static_cast<KVOVisPropertyType>(type), geomType, 0, 0);
}
}  // namespace

TEST(KVOFeatVisProperties, AllTypesExpandByGeometryType) {
  struct Case {
    int geomType;
    // In the order the types are handled. The last entry is also compared with the current
    // property type left behind, so reordering a row can break the test.
    std::vector<int> expanded;
  };
  // For geometry type 2, "all" means types 0, 4 and 3, in that order. After the set these three
  // answer S_OK, the current type is 3, and type 1 still gives the standard although the values
  // passed in hold an opacity.
  const Case cases[] = {{0, {6, 10, 7, 8, 9}}, {1, {0, 1}}, {2, {0, 4, 3}},
                        {3, {0, 4, 3}},        {4, {0, 2}}, {5, {1, 5}}};
  for (const Case& c : cases) {
    SCOPED_TRACE("geometry type " + std::to_string(c.geomType));
    KVOClassHandle<RootProperties> p(new RootProperties);
    KVOVisPropertiesValues all = AllValues();
    ASSERT_EQ(S_OK, p->SetPropertiesAtt(all, KVOVPAllPropertyType, c.geomType, 0, 0));
    EXPECT_EQ(c.expanded.back(), p->GetCurrentPropertyType());
    for (int t = 0; t < KVOVPAllPropertyType; ++t) {
      bool inExpansion = std::find(c.expanded.begin(), c.expanded.end(), t) != c.expanded.end();
      // Types outside the expansion must still answer with the standard, which shows that the set
      // skipped them and did not store the whole values object.
      EXPECT_EQ(inExpansion ? S_OK : KVO_VIS_STANDARD_VALUE_ONLY, ReadOne(p.get(), t, c.geomType))
          << "type " << t;
    }
    // One values object collects the whole expansion: each single read adds its own type and
    // leaves the earlier ones in place.
    KVOVisPropertiesValues read;
    EXPECT_EQ(S_OK, p->GetPropertiesAtt(read, KVOVPAllPropertyType, c.geomType, 0, 0));
    for (int t : c.expanded) EXPECT_TRUE(read.IsSet(static_cast<KVOVisPropertyType>(t))) << "type " << t;
    ASSERT_EQ(S_OK, p->ResetPropertiesAtt(KVOVPAllPropertyType, c.geomType, 0, 0));
    for (int t : c.expanded)
      EXPECT_EQ(KVO_VIS_STANDARD_VALUE_ONLY, ReadOne(p.get(), t, c.geomType)) << "type " << t;
    // Standard values only still make a successful read of "all".
    EXPECT_EQ(S_OK, p->GetPropertiesAtt(read, KVOVPAllPropertyType, c.geomType, 0, 0));
  }
}

TEST(KVOFeatVisProperties, AllTypesOutsideTheGeometryTypesDoNothing) {
  // The geometry types run from 0 to 5, so these are one below, one above and one far above the
  // range.
  for (int geomType : {-1, 6, 42}) {
    SCOPED_TRACE(geomType);
    KVOClassHandle<RootProperties> p(new RootProperties);
    KVOVisPropertiesValues all = AllValues();
    // The expansion is empty here, so no single step can fail and the answer stays S_OK although
    // nothing is stored.
    EXPECT_EQ(S_OK, p->SetPropertiesAtt(all, KVOVPAllPropertyType, geomType, 0, 0));
    KVOVisPropertiesValues read;
    EXPECT_EQ(S_OK, p->GetPropertiesAtt(read, KVOVPAllPropertyType, geomType, 0, 0));
    EXPECT_TRUE(read.IsEmpty());
    EXPECT_EQ(S_OK, p->ResetPropertiesAtt(KVOVPAllPropertyType, geomType, 0, 0));
    // With no single type handled, nothing replaces "all" as the current type. In the test above
    // it ends as the last type of the expansion.
    EXPECT_EQ(KVOVPAllPropertyType, p->GetCurrentPropertyType());
  }
}

TEST(KVOFeatVisProperties, OneFailingTypeFailsTheExpansionButTheOthersRun) {
  KVOClassHandle<RootProperties> p(new RootProperties);
  // The object holds nothing and has no owner, so each read of the expansion falls to the
  // standard. Colour comes first for edges, so width and line type being filled shows that the
  // loop goes on after a failure.
  p->failingStandard = KVOVPColor;
  KVOVisPropertiesValues read;
  EXPECT_EQ(E_FAIL, p->GetPropertiesAtt(read, KVOVPAllPropertyType, KVOVPEdge, 0, 0));
  EXPECT_TRUE(read.IsSet(KVOVPWidth));
  EXPECT_TRUE(read.IsSet(KVOVPLineType));

  // A set of "all" with values that lack one of the types stores the others.
  KVOVisPropertiesValues some;
  some.SetColor(9, 9, 9, 0);
  some.SetLineType(3);
  EXPECT_EQ(E_FAIL, p->SetPropertiesAtt(some, KVOVPAllPropertyType, KVOVPEdge, 0, 0));
  // Colour still has no standard here, so S_OK can only come from the value just stored.
  EXPECT_EQ(S_OK, ReadOne(p.get(), KVOVPColor, KVOVPEdge));
  EXPECT_EQ(S_OK, ReadOne(p.get(), KVOVPLineType, KVOVPEdge));
  EXPECT_EQ(KVO_VIS_STANDARD_VALUE_ONLY, ReadOne(p.get(), KVOVPWidth, KVOVPEdge));
}

TEST(KVOFeatVisProperties, EachTypeAnswersSetThenStandardAgainAfterReset) {
  const KVOVisPropertiesValues all = AllValues();
  for (int geomType = 0; geomType < KVOVPGeomTypeCount; ++geomType) {
    // ExpandAllTypes points this at the list of types for the geometry type and returns its
    // length, which bounds the loop.
    const KVOVisPropertyType* types = nullptr;
    for (int i = 0, n = KVOEMechFeatVisProperties::ExpandAllTypes(geomType, types); i < n; ++i) {
      SCOPED_TRACE("type " + std::to_string(types[i]) + " on geometry type " + std::to_string(geomType));
      // A new object for each type, so that a value left by one type cannot hide a fault in the
      // next.
      KVOClassHandle<RootProperties> p(new RootProperties);
      KVOVisPropertiesValues before, value = all, after;
      ASSERT_EQ(KVO_VIS_STANDARD_VALUE_ONLY, p->GetPropertiesAtt(before, types[i], geomType, 0, 0));
      ASSERT_EQ(S_OK, p->SetPropertiesAtt(value, types[i], geomType, 0, 0));
      KVOVisPropertiesValues read;
      EXPECT_EQ(S_OK, p->GetPropertiesAtt(read, types[i], geomType, 0, 0));
      KVOVisPropertiesValues expected;
      // Holds the one type under test and nothing else, so the comparison also fails if the read
      // brings back other types.
      expected.CopyProperty(all, types[i]);
      EXPECT_TRUE(read == expected);
      ASSERT_EQ(S_OK, p->ResetPropertiesAtt(types[i], geomType, 0, 0));
      EXPECT_EQ(KVO_VIS_STANDARD_VALUE_ONLY, p->GetPropertiesAtt(after, types[i], geomType, 0, 0));
      // Comparing with the values read before the set shows that the reset brings back the
      // standard value itself, not just its answer code.
      EXPECT_TRUE(after == before);
    }
  }
}

TEST(KVOFeatVisProperties, FailureCodes) {
  KVOClassHandle<RootProperties> p(new RootProperties);
  KVOVisPropertiesValues empty;
  // The values object exists but holds no colour, so there is nothing to store. The null pointer
  // further down is a separate case.
  EXPECT_TRUE(FAILED(p->SetPropertiesAtt(empty, KVOVPColor, KVOVPMesh, 0, 0)));
  EXPECT_TRUE(FAILED(ReadOne(p.get(), KVOVPColor, 9)));
  EXPECT_TRUE(FAILED(ReadOne(p.get(), 12, KVOVPMesh)));
  EXPECT_EQ(E_FAIL, p->ManagePropertiesAtt(KVOVPSet, KVOVPColor, KVOVPMesh, 0, 0, nullptr));
  KVOVisPropertiesValues red = Colour(255, 0, 0);
  // Read mode is refused by this call even with values supplied, and so is the unknown mode 3. The
  // mode is therefore checked apart from the pointer.
  EXPECT_EQ(E_FAIL, p->ManagePropertiesAtt(KVOVPRead, KVOVPColor, KVOVPMesh, 0, 0, &red));
  EXPECT_EQ(E_FAIL, p->ManagePropertiesAtt(3, KVOVPColor, KVOVPMesh, 0, 0, &red));
}

TEST(KVOFeatVisProperties, BuiltInStandardColours) {
  struct Case {
    int geomType, type, graphicType;
    const char* colour;
    int opacity;  // -1: not supplied
    HRESULT code;
  };
  // The code tells who supplied the answer: KVO_VIS_STANDARD_VALUE_ONLY for the built-in values,
  // S_OK for the platform's. Graphic type 7 gets the same colour as 2. Type 11 asks for
  // everything: on geometry type 1 with graphic type 1 it gives both 176,140,185 and opacity 255.
  const Case cases[] = {
      {1, 0, 0, "210,210,255", -1, KVO_VIS_STANDARD_VALUE_ONLY},
      {1, 0, 1, "176,140,185", -1, KVO_VIS_STANDARD_VALUE_ONLY},
      {1, 0, 2, "243,254,177", -1, KVO_VIS_STANDARD_VALUE_ONLY},
      {1, 0, 7, "243,254,177", -1, KVO_VIS_STANDARD_VALUE_ONLY},
      {1, 1, 0, "none", 255, KVO_VIS_STANDARD_VALUE_ONLY},
      {1, 11, 1, "176,140,185", 255, KVO_VIS_STANDARD_VALUE_ONLY},
      {2, 0, 0, "0,0,0", -1, KVO_VIS_STANDARD_VALUE_ONLY},
      {2, 0, 1, "0,0,0", -1, KVO_VIS_STANDARD_VALUE_ONLY},
      {2, 11, 2, "0,0,0", -1, KVO_VIS_STANDARD_VALUE_ONLY},
      // The edge opacity and every other geometry type are the platform's.
      {2, 1, 0, "none", 255, S_OK},
      {3, 0, 0, "210,210,255", -1, S_OK},
      {1, 4, 0, "none", -1, S_OK},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("geometry " + std::to_string(c.geomType) + " type " + std::to_string(c.type) + " graphic " +
                 std::to_string(c.graphicType));
    KVOClassHandle<RootProperties> p(new RootProperties);
    KVOVisPropertiesValues v;
    EXPECT_EQ(c.code, p->GetGraphicStandardProperties(v, static_cast<KVOVisPropertyType>(c.type), c.geomType,
                                                      c.graphicType));
    EXPECT_EQ(c.colour, ColourText(v));
    unsigned opacity = 0;
    // GetOpacity fails when no opacity is set, so the rows with -1 also prove that none was
    // slipped in beside the colour.
    EXPECT_EQ(c.opacity >= 0 ? S_OK : E_FAIL, v.GetOpacity(opacity));
    if (c.opacity >= 0) {
      EXPECT_EQ(unsigned(c.opacity), opacity);
    }
  }
}

TEST(KVOFeatVisProperties, WorkingViewKeepsOnlyKnownViews) {
  KVOClassHandle<RootProperties> p(new RootProperties);
  EXPECT_EQ(0, p->GetWorkingViewNumber());
  p->SetWorkingView(MfDefault3DView);
  int number = 0;
  ASSERT_EQ(S_OK, KVOMfViewDefs::GetViewNumber(MfDefault3DView, &number));
  EXPECT_EQ(number, p->GetWorkingViewNumber());
  // An unknown name does not keep the previous view: the number falls from the 3D view's back to
  // 0, the value for no view.
  p->SetWorkingView("NoSuchView");
  EXPECT_EQ(0, p->GetWorkingViewNumber());
  // Set again first, so that the 0 read below comes from MfUnsetView and is not left over from the
  // unknown name.
  p->SetWorkingView(MfDefault3DView);
  p->SetWorkingView(MfUnsetView);
  EXPECT_EQ(0, p->GetWorkingViewNumber());
}

TEST(KVOFeatVisProperties, LocalReadIgnoresTheOwner) {
  KVOClassHandle<RootProperties> owner(new RootProperties);
  KVOClassHandle<RootProperties> p(new RootProperties);
  KVOVisPropertiesValues red = Colour(255, 0, 0);
  ASSERT_EQ(S_OK, owner->SetPropertiesAtt(red, KVOVPColor, KVOVPMesh, 0, 0));
  // From here an ordinary read of p finds the owner's red, because p holds no colour itself.
  p->owner = owner.get();
  KVOVisPropertiesValues read, local;
  EXPECT_EQ(S_OK, p->GetPropertiesAtt(read, KVOVPColor, KVOVPMesh, 0, 0));
  EXPECT_EQ("255,0,0", ColourText(read));
  // The local read skips the owner and ends at p's own standard, 210,210,255. The answer code says
  // that the value was set nowhere on p.
  EXPECT_EQ(KVO_VIS_STANDARD_VALUE_ONLY, p->GetLocalPropertiesAtt(local, KVOVPColor, KVOVPMesh, 0, 7));
  EXPECT_EQ("210,210,255", ColourText(local));
  // The owner search is on again afterwards.
  EXPECT_EQ(1, p->IsPropertyOwnerActivated());
  // The pointer is not counted, so it is cleared before the two handles go.
  p->owner = nullptr;
}

TEST(KVOFeatVisProperties, ShowAndLayerChangesWakeTheDisplayUp) {
  // Static, so that the lambda below can reach it without a capture. It outlives the test run,
  // hence the clear before use.
  static std::vector<std::pair<KVOBaseUnknown*, int>> calls;
  calls.clear();
  // The hook is shared by the whole process. The Reset at the end of the test puts it back for the
  // tests that follow.
  KVOWoxVisPropPeers::wakeUpOnModifyShowAttribute = [](KVOBaseUnknown* o, int mode) {
    calls.push_back({o, mode});
  };
  KVOClassHandle<RootProperties> p(new RootProperties);
  KVOVisPropertiesValues all = AllValues();
  struct Case {
    int type;
    bool reset;
    size_t calls;
  };
  // Show and layer wake the display once when changed alone, and for layer a reset counts as a
  // change too. Pick does not, and neither does a set or reset of "all".
  const Case cases[] = {
      {KVOVPShow, false, 1}, {KVOVPLayer, false, 1},           {KVOVPLayer, true, 1},
      {KVOVPPick, false, 0}, {KVOVPAllPropertyType, false, 0}, {KVOVPAllPropertyType, true, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type));
    calls.clear();
    auto type = static_cast<KVOVisPropertyType>(c.type);
    if (c.reset)
      p->ResetPropertiesAtt(type, KVOVPGlobalType, 0, 0);
    else
      p->SetPropertiesAtt(all, type, KVOVPGlobalType, 0, 0);
    // Must stop the case on a mismatch, because calls[0] is read next.
    ASSERT_EQ(c.calls, calls.size());
    if (c.calls) {
      EXPECT_EQ(std::make_pair(static_cast<KVOBaseUnknown*>(p.get()), 1), calls[0]);
    }
  }
  KVOWoxVisPropPeers::Reset();
}

TEST(KVOFeatVisProperties, RootToolIsTheTopmostObjectBelowThePart) {
  KVOPropertiesTestPart m;
  KVOClassHandle<RootProperties> p(new RootProperties);
  struct Case {
    KVOSpecFeature* object;
    KVOSpecFeature* root;
  };
  // The inner body and the solid both climb to the outer body and the point climbs to its set,
  // while the part, with nothing above it, is its own root.
  const Case cases[] = {
      {m.body, m.body}, {m.innerBody, m.body}, {m.solid, m.body}, {m.point, m.set}, {m.part, m.part}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.object->GetAlias().str());
    KVOISpecObject_var root;
    // GetRootTool hands over a counted reference. Attach takes it without adding another.
    root.Attach(p->GetRootTool(c.object));
    ASSERT_TRUE(root);
    EXPECT_TRUE(root->IsEqual(c.root)) << root->GetImpl(0)->IsA();
  }
  EXPECT_EQ(nullptr, p->GetRootTool(nullptr));
}

namespace {
// The root class on a B-Rep face feature, to see where its colour goes.
class KVOTestFaceVisProperties : public KVOEMechFeatVisProperties {
  KVO_DECLARE_CLASS
};
// Ties the class to the type name "TestFaceFeature". FacePart must add its feature under the same
// name, or the feature would not get this class for its vis properties.
KVO_IMPLEMENT_EXTENSION(KVOTestFaceVisProperties, DataExtension, KVOEMechFeatVisProperties, "TestFaceFeature")
KVO_BOA(KVOIVisProperties, KVOTestFaceVisProperties)

// A pad with its result, its document listening to graphic-property transactions, and a face feature
// on the pad's first face (or on a face the pad does not have).
struct FacePart {
  // Declared first and so destroyed last: the features below belong to its document, and the plain
  // pointers to them are valid only while it lives.
  KVOPartBuilder b;
  KVOSpecFeature* pad;
  KVOSpecFeature* faceFeature;
  // The pad's face 1, whatever number the face feature names.
  KVOBaseUnknown_var face;
  // Get returns a counted reference, which the destructor releases.
  KVOGraphicPropertiesTransactionManager* transactions = KVOGraphicPropertiesTransactionManager::Get();

  // The order matters: the test types are declared before a feature of such a type is added, and
  // the pad is updated before its face is looked up, since the face comes from the pad's result.
  explicit FacePart(int faceNumber = 1) {
    KVOPropertiesDeclareTestTypes();
    pad = b.Pad(b.MainBody(), "Pad.1", b.Sketch(b.MainBody(), "Sketch.1"));
    KVOMfUpdateEngine::Update(b.Part());
    KVOInit_var init(b.Document());
    if (init) init->Init(0);
    const std::string name =
        "Face:(F" + std::to_string(pad->GetId()) + ";" + std::to_string(faceNumber) + ")";
    faceFeature = b.Add(pad, "TestFaceFeature", "Face.1");
    // Master and Name together say which face the feature stands for. For a pad with id 12 and
    // face number 99 the name is "Face:(F12;99)", a face that cannot be found.
    faceFeature->SetFeatureAttr("Master", pad);
    faceFeature->SetStringAttr("Name", name);
    face = KVOBaseUnknown_var(
        KVOBRepAccessOf(pad, ("Face:(F" + std::to_string(pad->GetId()) + ";1)").c_str(), 2).get());
  }
  ~FacePart() { transactions->Release(); }

  KVOEMechFeatVisProperties* Properties() { return PropertiesOf<KVOEMechFeatVisProperties>(faceFeature); }
  // What the face's node holds, or "none".
  std::string FaceColour() {
    KVOListValKVOBaseUnknown_var cells;
    KVOIBRepAccess_var access(face);
    if (access) access->GetCells(cells);
    // Lists count from 1, so the first cell is read only when there is one. No cell, no node and a
    // failed read all end as "none".
    KVOClassHandle<KVOBrpObject> node =
        cells.Size() ? KVOBrpObject::OfCell(cells[1].get()) : KVOClassHandle<KVOBrpObject>();
    KVOVisPropertiesValues values;
    if (!node || FAILED(node->ReadVisProperties(values))) return "none";
    return ColourText(values);
  }
  // Leaves the owner out, so S_OK means that the feature itself holds the value. The transaction
  // tests use this to tell a colour stored on the feature from one sent to the face.
  HRESULT Local(KVOVisPropertyType type, KVOVisPropertiesValues& values) {
    return Properties()->GetLocalPropertiesAtt(values, type, KVOVPMesh, 0, 0);
  }
};
}  // namespace

TEST(KVOFeatVisProperties, BRepColourInATransactionGoesToTheFaceBatch) {
  FacePart p;
  ASSERT_NE(nullptr, p.Properties());
  ASSERT_TRUE(p.face);
  KVOVisPropertiesValues red = Colour(255, 0, 0);
  KVOVisPropertiesValues half;
  half.SetOpacity(128, 0);
  p.transactions->BeginTransaction();
  EXPECT_EQ(S_OK, p.Properties()->SetPropertiesAtt(red, KVOVPColor, KVOVPMesh, 0, 0));
  EXPECT_EQ(S_OK, p.Properties()->SetPropertiesAtt(half, KVOVPOpacity, KVOVPMesh, 0, 0));
  // The set has already answered S_OK, but the colour only waits in the batch. It reaches the
  // face's node when the transaction ends.
  EXPECT_EQ("none", p.FaceColour());
  p.transactions->EndTransaction();
  EXPECT_EQ("255,0,0", p.FaceColour());
  // The colour went to the face, not onto the feature; the opacity was stored.
  KVOVisPropertiesValues v;
  EXPECT_EQ(KVO_VIS_STANDARD_VALUE_ONLY, p.Local(KVOVPColor, v));
  EXPECT_EQ(S_OK, p.Local(KVOVPOpacity, v));

  // Outside a transaction the colour is the feature's.
  KVOVisPropertiesValues blue = Colour(0, 0, 255);
  EXPECT_EQ(S_OK, p.Properties()->SetPropertiesAtt(blue, KVOVPColor, KVOVPMesh, 0, 0));
  KVOVisPropertiesValues own;
  EXPECT_EQ(S_OK, p.Local(KVOVPColor, own));
  EXPECT_EQ("0,0,255", ColourText(own));
  // The face keeps the red of the earlier batch: a set outside a transaction changes the feature
  // and leaves the node alone.
  EXPECT_EQ("255,0,0", p.FaceColour());
  // A reset never goes through the batch.
  p.transactions->BeginTransaction();
  EXPECT_EQ(S_OK, p.Properties()->ResetPropertiesAtt(KVOVPColor, KVOVPMesh, 0, 0));
  p.transactions->EndTransaction();
  // The reset took the blue off the feature at once, and ending the transaction had nothing to
  // apply to the face, so its red stays.
  EXPECT_EQ("255,0,0", p.FaceColour());
  EXPECT_EQ(KVO_VIS_STANDARD_VALUE_ONLY, p.Local(KVOVPColor, own));
}

TEST(KVOFeatVisProperties, BRepColourWhoseFacesCannotBeListedIsKeptOnTheFeature) {
  FacePart p(99);  // the pad has no such face: listing it raises an error
  KVOVisPropertiesValues red = Colour(255, 0, 0);
  p.transactions->BeginTransaction();
  // The error is not passed on to the caller. The set falls back to storing the colour on the
  // feature, where the local read below finds it.
  EXPECT_EQ(S_OK, p.Properties()->SetPropertiesAtt(red, KVOVPColor, KVOVPMesh, 0, 0));
  p.transactions->EndTransaction();
  KVOVisPropertiesValues own;
  EXPECT_EQ(S_OK, p.Local(KVOVPColor, own));
  EXPECT_EQ("255,0,0", ColourText(own));
}

TEST(KVOFeatVisProperties, ColoursOnNodesKeepTheFeatureRecord) {
  KVOPropertiesTestPart m;
  // The switch is global. The destructor turns it off even when a failed ASSERT leaves the test
  // early, so later tests start with it off.
  struct NodesOn {
    NodesOn() { KVOGofColorOnNodeServices::SetColorsOnNodes(1); }
    ~NodesOn() { KVOGofColorOnNodeServices::SetColorsOnNodes(0); }
  };
  KVOIVisProperties_var body(m.body);
  KVOVisPropertiesValues red = Colour(255, 0, 0);
  KVOVisPropertiesValues record;
  // Off: the modeler keeps nothing.
  ASSERT_EQ(S_OK, body->SetPropertiesAtt(red, KVOVPColor, KVOVPMesh, 0, 0));
  // The set itself succeeded, so the colour is on the body. What is absent is the modeler's
  // separate record of it, kept only while the switch is on.
  EXPECT_EQ(E_FAIL, KVOGofColorOnNodeServices::GetFeatureGraphicProperties(m.body, record, KVOVPMesh));
  {
    NodesOn on;
    // The mesh colour of a set, and an edge colour, which touches no node but is still recorded.
    ASSERT_EQ(S_OK, body->SetPropertiesAtt(red, KVOVPColor, KVOVPMesh, 0, 0));
    EXPECT_EQ(S_OK, KVOGofColorOnNodeServices::GetFeatureGraphicProperties(m.body, record, KVOVPMesh));
    EXPECT_EQ("255,0,0", ColourText(record));
    KVOVisPropertiesValues black = Colour(0, 0, 0);
    // Mesh and edge colours are recorded separately by geometry type, so this does not overwrite
    // the red recorded above.
    ASSERT_EQ(S_OK, body->SetPropertiesAtt(black, KVOVPColor, KVOVPEdge, 0, 0));
    KVOVisPropertiesValues edges;
    EXPECT_EQ(S_OK, KVOGofColorOnNodeServices::GetFeatureGraphicProperties(m.body, edges, KVOVPEdge));
    EXPECT_EQ("0,0,0", ColourText(edges));
    // A reset takes the record off.
    ASSERT_EQ(S_OK, body->ResetPropertiesAtt(KVOVPColor, KVOVPMesh, 0, 0));
    KVOVisPropertiesValues after;
    EXPECT_EQ(E_FAIL, KVOGofColorOnNodeServices::GetFeatureGraphicProperties(m.body, after, KVOVPMesh));
  }
}
