// Colours of single faces: the vis properties of picked faces and of their colour features, the
// face-colour factory and the clean-up of a feature's graphic properties, on a pad of six faces.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "KVOBRepDecode.h"
#include "KVOBody.h"
#include "KVOBrpNodeData.h"
#include "KVOBrpObject.h"
#include "KVOBrpScope.h"
#include "KVOCallOnExit.h"
#include "KVOCell.h"
#include "KVODocument.h"
#include "KVOEFaceVisProperties.h"
#include "KVOESelectObjVisProperties.h"
#include "KVOExtIVisuChildren.h"
#include "KVOGofApplicativeAttributes.h"
#include "KVOGofColorOnNodeServices.h"
#include "KVOGraphicPropertiesTransactionManager.h"
#include "KVOI3DGeoVisu.h"
#include "KVOIColorFace.h"
#include "KVOIDruTemporaryVisProperties.h"
#include "KVOIFaceColorFactory.h"
#include "KVOIFaceForceColor.h"
#include "KVOIGeometricalElement.h"
#include "KVOIMeshGraphicProperties.h"
#include "KVOIPrtProperties.h"
#include "KVOIPrtVisPropManager.h"
#include "KVOIVisProperties.h"
#include "KVOInit.h"
#include "KVOMfBRepFeatureExt.h"
#include "KVOMfGNServices.h"
#include "KVOMfModel.h"
#include "KVOMfViewDefs.h"
#include "KVOMfVisuModes.h"
#include "KVOPartBuilder.h"
#include "KVOPathElement.h"
#include "KVOPropertiesTestModel.h"
#include "KVORep.h"
#include "KVOSpecContainer.h"
#include "KVOTestEnvironment.h"
#include "KVOVisManager.h"
#include "KVOWoxVisuTree.h"

namespace {
KVOBaseUnknown* U(KVOSpecFeature* f) {
  return static_cast<KVOISpecObject*>(f);
}

KVOVisPropertiesValues Opacity(unsigned a) {
  KVOVisPropertiesValues v;
  v.SetOpacity(a, 0);
  return v;
}

// The opacity, or -1.
int OpacityOf(const KVOVisPropertiesValues& v) {
  unsigned a = 0;
  return SUCCEEDED(v.GetOpacity(a)) ? int(a) : -1;
}

KVOSpecFeature* Named(KVODocument* document, const char* alias) {
  for (KVOSpecFeature* f : document->GetSpecContainerImpl()->AllFeatures())
    if (f->GetAlias().str() == alias) return f;
  return nullptr;
}

// A solid of six faces: the pad of a square sketch, updated.
struct Solid {
  KVOPartBuilder b;
  KVOSpecFeature* sketch = b.Sketch(b.MainBody(), "Sketch.1");
  KVOSpecFeature* pad = b.Pad(b.MainBody(), "Pad.1", sketch);
  Solid() {
    b.Part()->Update();
    // The document takes part in graphic-property transactions once initialised.
    if (KVOInit_var init{b.Document()}) init->Init(0);
  }

  static KVOIBRepAccess_var FaceOf(KVOSpecFeature* f, int n) { return FaceOf(f, f, n); }
  // The face n that maker made, in what the holder shows.
  static KVOIBRepAccess_var FaceOf(KVOSpecFeature* f, KVOSpecFeature* maker, int n) {
    std::string name = "Face:(F" + std::to_string(maker->GetId()) + ";" + std::to_string(n) + ")";
    KVOBody_var body(f->GetResult());
    KVOBaseUnknown_var cell = body ? body->FindCell(name.c_str()) : NULL_var;
    KVOIGeometricalElement_var element(U(f));
    return cell && element ? KVOBRepDecode(cell.get(), element.get()) : NULL_var;
  }
  KVOIBRepAccess_var Face(int n) const { return FaceOf(pad, n); }
  static std::vector<KVOSpecFeature*> ColourFeaturesOf(KVOSpecFeature* holder) {
    std::vector<KVOSpecFeature*> found;
    for (KVOSpecFeature* child : holder->GetChildren())
      if (child->HasProperty("FeatureForColor")) found.push_back(child);
    return found;
  }
  std::vector<KVOSpecFeature*> ColourFeatures() const { return ColourFeaturesOf(pad); }
  // A B-Rep face feature of the face, under the pad.
  KVOSpecFeature* FaceFeature(int n) const { return KVOMfBRepFeatureExt::Create(Face(n), nullptr); }
  KVOSpecFeature* ColourFeature(int n) const {
    KVOSpecFeature* f = FaceFeature(n);
    f->SetProperty("FeatureForColor");
    return f;
  }
};

HRESULT Read(KVOBaseUnknown* object, KVOVisPropertyType type, KVOVisPropertiesValues& values) {
  KVOIVisProperties_var properties(object);
  return properties ? properties->GetPropertiesAtt(values, type, KVOVPMesh, 0, 0) : E_NOINTERFACE;
}
HRESULT Set(KVOBaseUnknown* object, const KVOVisPropertiesValues& values, KVOVisPropertyType type) {
  KVOIVisProperties_var properties(object);
  KVOVisPropertiesValues copy = values;
  return properties ? properties->SetPropertiesAtt(copy, type, KVOVPMesh, 0, 0) : E_NOINTERFACE;
}
HRESULT Reset(KVOBaseUnknown* object, KVOVisPropertyType type, int geomType = KVOVPMesh) {
  KVOIVisProperties_var properties(object);
  return properties ? properties->ResetPropertiesAtt(type, geomType, 0, 0) : E_NOINTERFACE;
}

// What the body's rep shows on the leaf of the face's cell (the body's rep is built when missing).
KVOVisPropertiesValues LeafValues(KVOBaseUnknown* body, KVOSpecFeature* maker, int face) {
  KVOBaseUnknown_var cell = KVOBody_var(body)->FindCell(
      ("Face:(F" + std::to_string(maker->GetId()) + ";" + std::to_string(face) + ")").c_str());
  KVOI3DGeoVisu_var visu(body);
  KVORep* bag = visu ? visu->GiveRep() : nullptr;
  const KVOListPtrKVORep* leaves = bag ? bag->GetChildren() : nullptr;
  for (int i = 1; leaves && i <= leaves->Size(); ++i)
    if (KVOIdentityOf((*leaves)[i]->GetIdentificator().GetId()) == KVOIdentityOf(cell.get()))
      return (*leaves)[i]->GetGraphicAttributes(KVOVPMesh);
  return KVOVisPropertiesValues();
}

// A plane drawn after the feature its "Brother" names, so that two of them can list each other.
class TestBrotherChildren : public KVOExtIVisuChildren {
  KVO_DECLARE_CLASS
 public:
  HRESULT GetChildrenToVisualizeBeforeAndAfterMyRep(KVOListValKVOBaseUnknown_var** before,
                                                    KVOListValKVOBaseUnknown_var** after,
                                                    const KVOUnicodeString&) override {
    KVOSpecFeature* brother = KVOSpecFeature::From(GetImpl(0))->GetFeatureAttr("Brother");
    if (!before || !after || !brother) return E_FAIL;
    DropList(after);
    DropList(before);
    *before = new KVOListValKVOBaseUnknown_var;
    (*before)->Append(KVOBaseUnknown_var(U(brother)));
    return S_OK;
  }
};
KVO_IMPLEMENT_EXTENSION(TestBrotherChildren, DataExtension, KVOExtIVisuChildren, "TestBrotherPlane")
KVO_BOA(KVOIVisuChildren, TestBrotherChildren)

struct ColorsOnNodes {
  explicit ColorsOnNodes(int on) { KVOGofColorOnNodeServices::SetColorsOnNodes(on); }
  ~ColorsOnNodes() { KVOGofColorOnNodeServices::SetColorsOnNodes(0); }
};
}  // namespace

TEST(KVOEFaceVisProperties, OnlyMeshColourAndOpacityAndOnlyColourFeaturesColourFaces) {
  Solid s;
  KVOSpecFeature* plain = s.FaceFeature(1);
  KVOSpecFeature* colour = s.ColourFeature(2);
  KVOIVisProperties_var properties(U(colour));
  ASSERT_TRUE(properties);
  ASSERT_TRUE(KVOImplAs<KVOEFaceVisProperties>(properties.get()));
  for (int g = 0; g < KVOVPGeomTypeCount; ++g) {
    int geomType = g;
    EXPECT_EQ(g == KVOVPMesh ? S_OK : E_FAIL, properties->IsGeomTypeDefined(geomType)) << g;
  }
  for (int t = 0; t <= KVOVPAllPropertyType; ++t) {
    KVOPathElement path;
    int geomType = 9;
    unsigned index = 7;
    const bool face = t == KVOVPColor || t == KVOVPOpacity;
    EXPECT_EQ(face ? S_OK : E_FAIL,
              properties->GetSubTypeFromPath(path, KVOVisPropertyType(t), geomType, index))
        << t;
    EXPECT_EQ(0u, index);
    if (face) {
      EXPECT_EQ(KVOVPMesh, geomType);
    }
  }
  struct Case {
    const char* name;
    KVOBaseUnknown* object;
    const IID* iid;
    int answer;
  };
  const Case cases[] = {{"a colour feature", U(colour), &IID_KVOIColorFace, 1},
                        {"another interface", U(colour), &IID_KVOIVisProperties, 0},
                        {"no identifier", U(colour), nullptr, 0},
                        {"no object", nullptr, &IID_KVOIColorFace, 0},
                        {"a face feature without the mark", U(plain), &IID_KVOIColorFace, 0},
                        {"the pad", U(s.pad), &IID_KVOIColorFace, 0}};
  for (const Case& c : cases) EXPECT_EQ(c.answer, IsABRepFeatureForColor(c.object, c.iid)) << c.name;
  EXPECT_TRUE(KVOIColorFace_var(U(colour)));
  EXPECT_FALSE(KVOIColorFace_var(U(plain)));
}

TEST(KVOEFaceVisProperties, AResetTellsWhetherTheColourFeatureStillHoldsAnything) {
  Solid s;
  KVOBaseUnknown* colour = U(s.ColourFeature(1));
  struct Case {
    const char* name;
    bool colourHeld, opacityHeld;
    KVOVisPropertyType reset;
    HRESULT answer;
    bool colourLeft, opacityLeft;
  };
  const Case cases[] = {
      {"colour, the opacity left", true, true, KVOVPColor, S_OK, false, true},
      {"opacity, the colour left", true, true, KVOVPOpacity, S_OK, true, false},
      {"the last one, colour", true, false, KVOVPColor, 1, false, false},
      {"the last one, opacity", false, true, KVOVPOpacity, 1, false, false},
      {"all at once", true, true, KVOVPAllPropertyType, 1, false, false},
      // Removed all the same, but the answer tells nothing of colour and opacity.
      {"another type", true, true, KVOVPShow, E_FAIL, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset(colour, KVOVPAllPropertyType);
    if (c.colourHeld) {
      ASSERT_EQ(S_OK, Set(colour, Colour(1, 2, 3), KVOVPColor));
    }
    if (c.opacityHeld) {
      ASSERT_EQ(S_OK, Set(colour, Opacity(40), KVOVPOpacity));
    }
    EXPECT_EQ(c.answer, Reset(colour, c.reset));
    KVOIVisProperties_var properties(colour);
    EXPECT_EQ(c.colourLeft ? S_OK : E_FAIL, properties->IsPropertyDefined(KVOVPMesh, KVOVPColor));
    EXPECT_EQ(c.opacityLeft ? S_OK : E_FAIL, properties->IsPropertyDefined(KVOVPMesh, KVOVPOpacity));
  }
  // Another type is removed from the face feature itself too.
  KVOIVisProperties_var properties(colour);
  KVOVisPropertiesValues shown;
  shown.SetShowAttr(0);
  ASSERT_EQ(S_OK, properties->SetPropertiesAtt(shown, KVOVPShow, KVOVPGlobalType, 0, 0));
  EXPECT_EQ(E_FAIL, Reset(colour, KVOVPShow, KVOVPGlobalType));
  EXPECT_EQ(E_FAIL, properties->IsPropertyDefined(KVOVPGlobalType, KVOVPShow));
}

TEST(KVOEFaceVisProperties, WhatTheColourFeatureDoesNotHoldComesFromItsFather) {
  Solid s;
  KVOBaseUnknown* colour = U(s.ColourFeature(1));
  ASSERT_EQ(S_OK, Set(U(s.pad), Colour(9, 8, 7), KVOVPColor));
  KVOVisPropertiesValues v;
  EXPECT_EQ(S_OK, Read(colour, KVOVPColor, v));
  EXPECT_EQ("9,8,7", ColourText(v));
  KVOIVisProperties_var properties(colour);
  KVOIVisPropertiesAbstract_var owner;
  owner.Attach(properties->GetPropertyOwner(KVOVPRead, KVOVPMesh, 0));
  EXPECT_TRUE(owner);
  // Its own value wins, and then it has no owner; nor for a set.
  ASSERT_EQ(S_OK, Set(colour, Colour(1, 1, 1), KVOVPColor));
  EXPECT_EQ(S_OK, Read(colour, KVOVPColor, v));
  EXPECT_EQ("1,1,1", ColourText(v));
  owner.Attach(properties->GetPropertyOwner(KVOVPRead, KVOVPMesh, 0));
  EXPECT_FALSE(owner);
  owner.Attach(properties->GetPropertyOwner(KVOVPSet, KVOVPMesh, 0));
  EXPECT_FALSE(owner);
}

TEST(KVOEFaceVisProperties, FaceColoursReachTheCellsOfTheBodyShown) {
  Solid s;
  KVOSpecFeature* colour = s.ColourFeature(2);
  KVOIColorFace_var faces(U(colour));
  ASSERT_TRUE(faces);
  KVOBaseUnknown_var body(s.pad->GetResult());
  const KVOISpecObject_var pad(U(s.pad));
  LeafValues(body.get(), s.pad, 2);

  EXPECT_EQ(E_FAIL, faces->ApplyFaceColors(KVOISpecObject_var(), body));
  // A visualisation that is not a 3D one.
  KVOBaseUnknown_var length(U(s.b.Parameter("Length.9", 1.0)));
  ASSERT_FALSE(KVOI3DGeoVisu_var(length.get()));
  EXPECT_EQ(E_FAIL, faces->ApplyFaceColors(pad, length));

  // Its own colour.
  ASSERT_EQ(S_OK, Set(U(colour), Colour(200, 10, 10), KVOVPColor));
  EXPECT_EQ(S_OK, faces->ApplyFaceColors(pad, body));
  EXPECT_EQ("200,10,10", ColourText(LeafValues(body.get(), s.pad, 2)));

  // Only the standard colour: a node colour that differs is shown instead.
  Reset(U(colour), KVOVPColor);
  KVOListValKVOBaseUnknown_var face;
  face.Append(KVOBaseUnknown_var(s.Face(2).get()));
  ASSERT_EQ(S_OK, KVOGofApplicativeAttributes::SetColorsOnFaces(face, {5}, {6}, {7}, {255}));
  EXPECT_EQ(S_OK, faces->ApplyFaceColors(pad, body));
  EXPECT_EQ("5,6,7", ColourText(LeafValues(body.get(), s.pad, 2)));

  // Neither its own nor a node colour: the father's.
  KVOGofApplicativeAttributes::RemoveColorsOnFaces(face);
  ASSERT_EQ(S_OK, Set(U(s.pad), Colour(1, 2, 3), KVOVPColor));
  EXPECT_EQ(S_OK, faces->ApplyFaceColors(pad, body));
  EXPECT_EQ("1,2,3", ColourText(LeafValues(body.get(), s.pad, 2)));
}

TEST(KVOEFaceVisProperties, AnOpacityOnlyStandardTakesTheFathersWhenNoNodeHoldsOne) {
  Solid s;
  KVOSpecFeature* colour = s.ColourFeature(3);
  ASSERT_EQ(S_OK, Set(U(colour), Colour(1, 2, 3), KVOVPColor));
  ASSERT_EQ(S_OK, Set(U(s.pad), Opacity(77), KVOVPOpacity));
  KVOBaseUnknown_var body(s.pad->GetResult());
  LeafValues(body.get(), s.pad, 3);
  ASSERT_EQ(S_OK, KVOIColorFace_var(U(colour))->ApplyFaceColors(KVOISpecObject_var(U(s.pad)), body));
  EXPECT_EQ(77, OpacityOf(LeafValues(body.get(), s.pad, 3)));
  EXPECT_EQ("1,2,3", ColourText(LeafValues(body.get(), s.pad, 3)));
}

TEST(KVOFeatFaceColorFactory, AFaceGetsOneColourFeatureWhateverTheNumberOfColours) {
  Solid s;
  KVOSpecFeature* face = s.FaceFeature(1);
  KVOIFaceColorFactory_var factory(U(face));
  ASSERT_TRUE(factory);
  ASSERT_EQ(S_OK, factory->CreateFaceColor(255, 0, 0));
  ASSERT_EQ(S_OK, factory->CreateFaceColor(0, 0, 255));
  std::vector<KVOSpecFeature*> colours = s.ColourFeatures();
  ASSERT_EQ(1u, colours.size());
  unsigned r = 0, g = 0, b = 0;
  EXPECT_EQ(1, KVOIMeshGraphicProperties_var(U(colours[0]))->GetColor(r, g, b));
  EXPECT_EQ(255u, b);
  KVOVisPropertiesValues v;
  EXPECT_EQ(S_OK, Read(U(colours[0]), KVOVPColor, v));
  EXPECT_EQ("0,0,255", ColourText(v));
  // Another face of the same holder gets a duplicate of its own.
  ASSERT_EQ(S_OK, KVOIFaceColorFactory_var(U(s.FaceFeature(2)))->CreateFaceColor(1, 2, 3));
  EXPECT_EQ(2u, s.ColourFeatures().size());
  // A face feature for the first face again finds the first colour feature.
  ASSERT_EQ(S_OK, KVOIFaceColorFactory_var(U(s.FaceFeature(1)))->CreateFaceColor(4, 5, 6));
  EXPECT_EQ(2u, s.ColourFeatures().size());
}

TEST(KVOESelectObjVisProperties, APickedFaceIsColouredThroughItsColourFeatureAndResetOffIt) {
  Solid s;
  KVOIBRepAccess_var face = s.Face(1);
  ASSERT_TRUE(face);
  KVOVisPropertiesValues v;
  // Nothing of its own: the pad answers, here with its standard.
  EXPECT_EQ(KVO_VIS_STANDARD_VALUE_ONLY, Read(face.get(), KVOVPColor, v));
  EXPECT_TRUE(s.ColourFeatures().empty());

  ASSERT_EQ(S_OK, Set(face.get(), Colour(255, 0, 0), KVOVPColor));
  ASSERT_EQ(1u, s.ColourFeatures().size());
  EXPECT_EQ(S_OK, Read(face.get(), KVOVPColor, v));
  EXPECT_EQ("255,0,0", ColourText(v));
  // The other faces keep the pad's value.
  EXPECT_EQ(KVO_VIS_STANDARD_VALUE_ONLY, Read(s.Face(4).get(), KVOVPColor, v));
  // What the colour feature does not hold comes from the pad.
  ASSERT_EQ(S_OK, Set(U(s.pad), Opacity(99), KVOVPOpacity));
  EXPECT_EQ(S_OK, Read(face.get(), KVOVPOpacity, v));
  EXPECT_EQ(99, OpacityOf(v));

  // A second set uses the same colour feature.
  ASSERT_EQ(S_OK, Set(face.get(), Opacity(50), KVOVPOpacity));
  EXPECT_EQ(1u, s.ColourFeatures().size());
  EXPECT_EQ(S_OK, Reset(face.get(), KVOVPColor));
  EXPECT_EQ(1u, s.ColourFeatures().size());
  // The last property of the colour feature takes it away.
  EXPECT_EQ(S_OK, Reset(face.get(), KVOVPOpacity));
  EXPECT_TRUE(s.ColourFeatures().empty());
  EXPECT_EQ(S_OK, Read(face.get(), KVOVPOpacity, v));
  EXPECT_EQ(99, OpacityOf(v));
  // No colour feature is left to reset.
  EXPECT_EQ(E_FAIL, Reset(face.get(), KVOVPColor));
  EXPECT_EQ(E_FAIL, Reset(face.get(), KVOVPColor, KVOVPEdge));
}

TEST(KVOESelectObjVisProperties, AColourSavedWithThePartIsFoundAndResetAfterItIsOpened) {
  const std::string path = KVOTestTempDir() + "/face-colour.KVOPart";
  {
    Solid s;
    ASSERT_EQ(S_OK, Set(s.Face(1).get(), Colour(10, 20, 30), KVOVPColor));
    std::string error;
    ASSERT_EQ(S_OK, s.b.Document()->Save(path, error)) << error;
  }
  for (int duplicates : {0, 1}) {
    SCOPED_TRACE(duplicates);
    KVOMfVisuModes::SetCheckForDuplicates(duplicates);
    KVOCallOnExit off([] { KVOMfVisuModes::SetCheckForDuplicates(0); });
    KVODocument* read = nullptr;
    std::string error;
    ASSERT_EQ(S_OK, KVODocument::Open(path, &read, error)) << error;
    KVOClassHandle<KVODocument> document(read);
    read->Release();
    KVOSpecFeature* pad = Named(read, "Pad.1");
    ASSERT_TRUE(pad);
    KVOMfModel::PartOfContainer(read->GetSpecContainerImpl())->Update();
    KVOIBRepAccess_var face = Solid::FaceOf(pad, 1);
    KVOVisPropertiesValues v;
    EXPECT_EQ(S_OK, Read(face.get(), KVOVPColor, v));
    EXPECT_EQ("10,20,30", ColourText(v));
    // The colour feature made before the save is the one reset, and it goes.
    EXPECT_EQ(S_OK, Reset(face.get(), KVOVPColor));
    EXPECT_TRUE(Solid::ColourFeaturesOf(pad).empty());
    EXPECT_EQ(KVO_VIS_STANDARD_VALUE_ONLY, Read(face.get(), KVOVPColor, v));
  }
}

TEST(KVOESelectObjVisProperties, InAGraphicPropertyTransactionAResetOnlyJoinsTheDocumentsBatch) {
  Solid s;
  KVOIBRepAccess_var face = s.Face(1);
  ASSERT_EQ(S_OK, Set(face.get(), Colour(1, 2, 3), KVOVPColor));
  KVOGofColorOnNodeServices::SetColorsOnNodes(0);
  KVOClassHandle<KVOGraphicPropertiesTransactionManager> properties;
  properties.Attach(KVOGraphicPropertiesTransactionManager::Get());
  properties->BeginTransaction();
  {
    KVOCallOnExit end([&] { properties->EndTransaction(); });
    EXPECT_EQ(S_OK, Reset(face.get(), KVOVPColor));
    // The colour feature is untouched until the batch is applied.
    EXPECT_EQ(1u, s.ColourFeatures().size());
  }
  EXPECT_EQ(1u, s.ColourFeatures().size());
}

TEST(KVOESelectObjVisProperties, ANodeColourOfTheFaceAnswersWithColoursOnNodes) {
  Solid s;
  ColorsOnNodes on(1);
  KVOIBRepAccess_var face = s.Face(2);
  KVOListValKVOBaseUnknown_var faces;
  faces.Append(KVOBaseUnknown_var(face.get()));
  ASSERT_EQ(S_OK, KVOGofApplicativeAttributes::SetColorsOnFaces(faces, {11}, {12}, {13}, {255}));
  KVOVisPropertiesValues v;
  EXPECT_EQ(S_OK, Read(face.get(), KVOVPColor, v));
  EXPECT_EQ("11,12,13", ColourText(v));
  // Found on the face's own node (priority 60): the last read leaves no owner to read through.
  KVOIVisProperties_var properties(face.get());
  KVOIVisPropertiesAbstract_var owner;
  owner.Attach(properties->GetPropertyOwner(KVOVPRead, KVOVPMesh, 0));
  EXPECT_FALSE(owner);
  // A face whose node holds no colour has none to answer.
  EXPECT_EQ(E_FAIL, Read(s.Face(3).get(), KVOVPColor, v));
  // The next read that finds no node colour clears the flag.
  properties->GetPropertiesAtt(v, KVOVPSymbol, KVOVPMesh, 0, 0);
  owner.Attach(properties->GetPropertyOwner(KVOVPRead, KVOVPMesh, 0));
  EXPECT_TRUE(owner);
}

TEST(KVOMechFeatDeleteProperty, TheCleanUpTakesVisPropertiesAndWithTheFlagFaceColours) {
  Solid s;
  ASSERT_EQ(S_OK, Set(s.Face(1).get(), Colour(1, 2, 3), KVOVPColor));
  ASSERT_EQ(S_OK, Set(U(s.pad), Colour(4, 5, 6), KVOVPColor));
  KVOIPrtProperties_var clean(U(s.pad));
  ASSERT_TRUE(clean);
  KVOListValKVOBaseUnknown_var touched;
  clean->DeleteProperties(0, touched);
  KVOIVisProperties_var pad(U(s.pad));
  EXPECT_EQ(E_FAIL, pad->IsPropertyDefined(KVOVPMesh, KVOVPColor));
  EXPECT_EQ(1u, s.ColourFeatures().size());
  clean->DeleteProperties(1, touched);
  EXPECT_TRUE(s.ColourFeatures().empty());
  KVOVisPropertiesValues v;
  EXPECT_EQ(KVO_VIS_STANDARD_VALUE_ONLY, Read(s.Face(1).get(), KVOVPColor, v));
}

TEST(KVOMechFeatDeleteProperty, ABodyIsCleanedThroughItsChildrenOnly) {
  Solid s;
  ASSERT_EQ(S_OK, Set(s.Face(1).get(), Colour(1, 2, 3), KVOVPColor));
  // A colour feature right under the body is none of its children's.
  KVOSpecFeature* own = s.b.Add(s.b.MainBody(), "FeatureRSUR", "Colour.1");
  own->SetFeatureAttr("Master", s.pad);
  own->SetStringAttr("Name", "Face:(F" + std::to_string(s.pad->GetId()) + ";2)");
  own->SetProperty("FeatureForColor");
  KVOListValKVOBaseUnknown_var touched;
  KVOIPrtProperties_var(U(s.b.MainBody()))->DeleteProperties(1, touched);
  EXPECT_TRUE(s.ColourFeatures().empty());
  EXPECT_EQ(1u, Solid::ColourFeaturesOf(s.b.MainBody()).size());
  // The shapes cleaned are listed for the caller to refresh: the pad, not the sketch.
  ASSERT_EQ(1, touched.Size());
  EXPECT_EQ(KVOIdentityOf(U(s.pad)), KVOIdentityOf(touched[1].get()));
}

TEST(KVOMechFeatDeleteProperty, NodeDataGoesExceptFromAnImportWithoutLinkOrAboveTheFeaturesPriority) {
  Solid s;
  KVOListValKVOBaseUnknown_var faces;
  faces.Append(KVOBaseUnknown_var(s.Face(1).get()));
  const auto dataOfFace1 = [&] {
    KVOClassHandle<KVOBrpObject> node(KVOBrpObject::From(s.Face(1)->GetNode().get()));
    KVOClassHandle<KVOBrpNodeData> data;
    data.Attach(node->GetData("VisProp"));
    return data;
  };
  KVOListValKVOBaseUnknown_var touched;
  KVOIPrtProperties_var clean(U(s.pad));
  ASSERT_EQ(S_OK, KVOGofApplicativeAttributes::SetColorsOnFaces(faces, {1}, {2}, {3}, {4}));
  ASSERT_TRUE(dataOfFace1());
  clean->DeleteFaceColors(touched);
  EXPECT_FALSE(dataOfFace1());

  // With colours on nodes, only what a feature's colour put there (priority 3) goes.
  ColorsOnNodes on(1);
  ASSERT_EQ(S_OK, KVOGofApplicativeAttributes::SetColorsOnFaces(faces, {1}, {2}, {3}, {4}));
  clean->DeleteFaceColors(touched);
  EXPECT_TRUE(dataOfFace1());
  KVOGofApplicativeAttributes::RemoveColorsOnFaces(faces);
  KVOVisPropertiesValues green = Colour(0, 255, 0);
  unsigned count = 0;
  unsigned short mask = 0;
  ASSERT_EQ(S_OK,
            KVOGofColorOnNodeServices::SetColorOnFeatureNodes(U(s.pad), green, KVOVPColor, count, mask));
  ASSERT_TRUE(dataOfFace1());
  clean->DeleteFaceColors(touched);
  EXPECT_FALSE(dataOfFace1());
}

TEST(KVOMechFeatDeleteProperty, BrothersThatListEachOtherAreCleanedOnce) {
  KVOPropertiesDeclareTestTypes();
  // Two planes, each drawn before the other: each is the other's visualisation brother.
  KVOPartBuilder b;
  KVOSpecFeature* set = b.Set("Geometrical Set.1", false);
  KVOSpecFeature* first = b.Add(set, "TestBrotherPlane", "Plane.A");
  KVOSpecFeature* second = b.Add(set, "TestBrotherPlane", "Plane.B");
  b.Part()->Update();
  first->SetFeatureAttr("Brother", second);
  second->SetFeatureAttr("Brother", first);
  KVOListValKVOBaseUnknown_var brothers;
  ASSERT_EQ(S_OK, KVOWoxVisuTree::GetFirstLevelVisuBrothers(KVOBaseUnknown_var(U(second)), brothers,
                                                            KVOUnicodeString(MfUnsetView)));
  KVOSpecFeature* colour = KVOMfBRepFeatureExt::Create(Solid::FaceOf(second, 1), nullptr);
  ASSERT_TRUE(colour);
  colour->SetProperty("FeatureForColor");
  KVOListValKVOBaseUnknown_var touched;
  KVOIPrtProperties_var(U(first))->DeleteFaceColors(touched);
  EXPECT_TRUE(Solid::ColourFeaturesOf(second).empty());
  // The brother is cleaned and listed once; the plane asked is not listed through it.
  ASSERT_EQ(1, touched.Size());
  EXPECT_EQ(KVOIdentityOf(U(second)), KVOIdentityOf(touched[1].get()));
}

TEST(KVOESelectObjVisProperties, PreviewsAndForcedColoursAreKeptByTheEnvelopeAndSentToTheViewers) {
  // The faces of a join of the pad: 3D geometry shown by its own geometry envelope.
  Solid s;
  KVOSpecFeature* join = s.b.Add(s.b.Set("Geometrical Set.1", false), "HYXGeom", "Join.1");
  join->AppendFeatureAttr("Inputs", s.pad);
  s.b.Part()->Update();
  KVOIBRepAccess_var previewed = Solid::FaceOf(join, s.pad, 2), forcedFace = Solid::FaceOf(join, s.pad, 3);
  KVOIDruTemporaryVisProperties_var preview(previewed.get());
  KVOIFaceForceColor_var forced(forcedFace.get());
  ASSERT_TRUE(preview && forced);
  EXPECT_EQ(0, BrpObjectTemporaryVisPropertiesPrecond(previewed.get(), &IID_KVOIFaceForceColor));
  EXPECT_EQ(0, BrpObjectFaceForceColorPrecond(U(s.pad), &IID_KVOIFaceForceColor));

  KVOVisManager* manager = KVOVisManager::GetVisManager();
  manager->ClearDispatchRecords();
  manager->RecordDispatches(true);
  KVOCallOnExit stop([manager] {
    manager->RecordDispatches(false);
    manager->ClearDispatchRecords();
  });
  const auto sent = [manager] {
    std::string text;
    for (const auto& r : manager->GetDispatchRecords()) text += r.notification + " " + r.arguments + ";";
    manager->ClearDispatchRecords();
    return text;
  };
  KVOVisPropertiesValues red = Colour(255, 0, 0);
  // Edges take no preview; a preview of the face is sent to the viewers.
  EXPECT_EQ(E_FAIL, preview->SetTemporaryVisProperties(&red, KVOVPColor, KVOVPEdge));
  EXPECT_EQ("", sent());
  EXPECT_EQ(S_OK, preview->SetTemporaryVisProperties(&red, KVOVPColor, KVOVPMesh));
  EXPECT_EQ("KVOModifyVisProperties geometry 1 property 0;", sent());
  // Reset to notify only: the viewers are told the temporary colour changed, once.
  EXPECT_EQ(S_OK, preview->ResetTemporaryVisProperties(1));
  EXPECT_EQ("KVOWoxModifyTemporaryColor ;", sent());
  EXPECT_EQ(E_FAIL, preview->ResetTemporaryVisProperties(1));

  // A forced colour has no geometry type to check; its reset shows the face's own value again.
  forced->SetForcedColor(0, 0, 255);
  EXPECT_EQ("KVOModifyVisProperties geometry 1 property 0;", sent());
  forced->ResetForcedColor(0);
  EXPECT_EQ("KVOModifyVisProperties geometry 1 property 0;", sent());
  EXPECT_EQ(E_FAIL, KVOIDruTemporaryVisProperties_var(forcedFace.get())->ResetTemporaryVisProperties(1));
}
