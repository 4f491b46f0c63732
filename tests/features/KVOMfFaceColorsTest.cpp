// B-Rep nodes and the colours the modeler keeps on them: face colours, feature colours and their
// priorities, B-Rep face features, and what the vis-property services answer from them.
#include <gtest/gtest.h>

#include "KVOBRepDecode.h"
#include "KVOBody.h"
#include "KVOBrpNodeData.h"
#include "KVOBrpObject.h"
#include "KVOCell.h"
#include "KVOError.h"
#include "KVOGofApplicativeAttributes.h"
#include "KVOGofBRepAttributeServices.h"
#include "KVOGofColorOnNodeServices.h"
#include "KVOGofVisPropServices.h"
#include "KVOIGeometricalElement.h"
#include "KVOIMfBRep.h"
#include "KVOIMfRsur.h"
#include "KVOIRSur.h"
#include "KVOMfBRepServices.h"
#include "KVOMfErrUpdate.h"
#include "KVOMfGNServices.h"
#include "KVOMfModel.h"
#include "KVOPartBuilder.h"
#include "KVOSpecContainer.h"
#include "KVOTestEnvironment.h"

namespace {
// Tests how graphic values are kept on the nodes that name the cells of a result. A node belongs
// to the feature that made the cell and is shared by the later results that show it, so a colour
// written through the pocket is also read through the pad. Values carry a priority, face or
// feature, which decides what a later write or reset may touch. Each test builds its own updated
// part, reaches nodes through face accesses or scopes, writes through the services and reads the
// nodes back.
KVOBaseUnknown* U(KVOSpecFeature* f) {
  return static_cast<KVOISpecObject*>(f);
}

// A main body of pad, pocket and fillet, updated; a geometrical set with a point.
struct Part {
  KVOPartBuilder b;
  // The pad and the pocket share this sketch, so cells are told apart by the id of the feature
  // that made them and not by the sketch.
  KVOSpecFeature* sketch = b.Sketch(b.MainBody(), "Sketch.1");
  KVOSpecFeature* pad = b.Pad(b.MainBody(), "Pad.1", sketch);
  KVOSpecFeature* pocket = b.Pocket(b.MainBody(), "Pocket.1", sketch);
  KVOSpecFeature* set = b.Set("Geometrical Set.1", false);
  KVOSpecFeature* point = b.Point(set, "Point.1", 1, 2, 3);
  // The constructor's body runs after the member initialisers, so all the features exist when the
  // results are computed.
  Part() { Update(); }
  void Update() { b.Part()->Update(); }

  // The access to the cell of that name in the feature's result.
  KVOIBRepAccess_var Face(KVOSpecFeature* in, KVOSpecFeature* maker, int n) {
    // The name joins the maker's id and a face number: id 12 and n 2 give Face:(F12;2). The result
    // searched is that of the first argument, so Face(pocket, pad, 2) is the pad's face 2 as it
    // shows in the pocket's result.
    std::string name = "Face:(F" + std::to_string(maker->GetId()) + ";" + std::to_string(n) + ")";
    KVOBody_var body(in->GetResult());
    KVOBaseUnknown_var cell = body ? body->FindCell(name.c_str()) : NULL_var;
    KVOIGeometricalElement_var element(U(in));
    // Without a result, a matching cell or a geometrical interface the access is null, so a test
    // has to check it before use.
    return cell && element ? KVOBRepDecode(cell.get(), element.get()) : NULL_var;
  }
};

KVOListValKVOBaseUnknown_var List(std::initializer_list<KVOIBRepAccess_var> accesses) {
  KVOListValKVOBaseUnknown_var list;
  for (const auto& a : accesses) list.Append(KVOBaseUnknown_var(a));
  return list;
}

// The colour of the first node of the face, or -1 components when it holds none.
struct Colour {
  int r = -1, g = -1, b = -1, a = -1;
  // All four components take part in the comparison, so Colour{} equals only a node that has
  // neither colour nor opacity.
  bool operator==(const Colour&) const = default;
};
Colour NodeColour(const KVOIBRepAccess_var& face) {
  Colour c;
  KVOVisPropertiesValues v;
  if (FAILED(KVOGofColorOnNodeServices::GetColorOnNode(face->GetNode().get(), nullptr, v))) return c;
  unsigned r, g, b, a;
  // Colour and opacity are read apart because a node can hold one without the other; a colour
  // without opacity reads as {0, 255, 0, -1}.
  if (SUCCEEDED(v.GetColor(r, g, b))) c.r = int(r), c.g = int(g), c.b = int(b);
  if (SUCCEEDED(v.GetOpacity(a))) c.a = int(a);
  return c;
}

KVOVisPropertiesValues Values(unsigned r, unsigned g, unsigned b, unsigned a) {
  KVOVisPropertiesValues v;
  v.SetColor(r, g, b);
  v.SetOpacity(a);
  return v;
}
}  // namespace

TEST(KVOGofApplicativeAttributes, FaceColoursGoOnTheNodesAndComeOffAgain) {
  Part p;
  KVOIBRepAccess_var top = p.Face(p.pocket, p.pad, 2), side = p.Face(p.pocket, p.pad, 3);
  ASSERT_TRUE(top && side);
  // The channels come as four parallel lists with one entry for each face: the first entries give
  // the top 255, 0, 0, 128 and the second give the side 1, 2, 3, 4.
  EXPECT_EQ(S_OK, KVOGofApplicativeAttributes::SetColorsOnFaces(List({top, side}), {255, 1}, {0, 2}, {0, 3},
                                                                {128, 4}));
  EXPECT_EQ((Colour{255, 0, 0, 128}), NodeColour(top));
  EXPECT_EQ((Colour{1, 2, 3, 4}), NodeColour(side));
  KVOClassHandle<KVOBrpObject> node(KVOBrpObject::From(top->GetNode().get()));
  EXPECT_EQ(KVOBrpObject::kColorOnFace, node->GetColorPriority());
  EXPECT_EQ(KVOBrpObject::kColorOnFace, node->GetOpacityPriority());
  // The face seen through the feature that made it is the same node.
  EXPECT_EQ((Colour{255, 0, 0, 128}), NodeColour(p.Face(p.pad, p.pad, 2)));

  EXPECT_EQ(S_OK, KVOGofApplicativeAttributes::RemoveColorsOnFaces(List({top})));
  EXPECT_EQ(Colour{}, NodeColour(top));
  // The side was not in the list of faces to clear, so its values stay although both faces were
  // coloured in one call.
  EXPECT_EQ((Colour{1, 2, 3, 4}), NodeColour(side));
}

TEST(KVOGofApplicativeAttributes, ShortListsWriteNothingAndLostFacesAreSkipped) {
  Part p;
  KVOIBRepAccess_var top = p.Face(p.pocket, p.pad, 2), side = p.Face(p.pocket, p.pad, 3);
  // One colour for two faces would read past the lists' ends.
  EXPECT_EQ(E_INVALIDARG,
            KVOGofApplicativeAttributes::SetColorsOnFaces(List({top, side}), {9}, {9}, {9}, {9}));
  // The lists did hold an entry for the first face, so its blank node shows that the sizes are
  // checked before anything is written.
  EXPECT_EQ(Colour{}, NodeColour(top));
  // An access whose face left the result colours nothing.
  KVOIBRepAccess_var lost = p.Face(p.pocket, p.pocket, 1);
  // The access is taken while the pocket is still active. Switching the pocket off and updating
  // removes its faces from the result, but the access object lives on and can still be passed in.
  ASSERT_TRUE(!!lost);
  KVOMfModel::SetActivity(p.pocket, false);
  p.Update();
  EXPECT_EQ(E_FAIL, KVOGofApplicativeAttributes::SetColorsOnFaces(List({lost}), {9}, {9}, {9}, {9}));
  // No faces with empty lists is a success with nothing to do, unlike a list whose faces are all
  // lost.
  EXPECT_EQ(S_OK, KVOGofApplicativeAttributes::SetColorsOnFaces(List({}), {}, {}, {}, {}));
}

TEST(KVOGofColorOnNodeServices, AFeatureColourNeverCoversAFaceColour) {
  Part p;
  KVOIBRepAccess_var top = p.Face(p.pocket, p.pad, 2), side = p.Face(p.pocket, p.pad, 3);
  // The face is coloured first, so that the body's colour meets a node that already holds a value
  // of face priority.
  KVOGofApplicativeAttributes::SetColorsOnFaces(List({top}), {255}, {0}, {0}, {255});
  KVOVisPropertiesValues green = Values(0, 255, 0, 200);
  unsigned count = 0;
  unsigned short mask = 0;
  // The body's colour is spread over the nodes its result shows. KVOVPColor limits the write to
  // the colour, so the opacity of 200 in green is not stored and the side reads back with -1.
  ASSERT_EQ(S_OK, KVOGofColorOnNodeServices::SetColorOnToolNodes(U(p.b.MainBody()), green, count, mask,
                                                                 KVOVPColor));
  EXPECT_EQ(1, mask);
  KVOBody_var body(p.pocket->GetResult());
  KVOListValKVOBaseUnknown_var cells;
  // A dimension of -1 gathers cells of all dimensions, not faces alone. The expected count is this
  // number less one, for the top face that keeps its own colour.
  body->GetAllCells(cells, -1);
  EXPECT_EQ(unsigned(cells.Size() - 1), count);  // every node but the face's own colour
  EXPECT_EQ((Colour{255, 0, 0, 255}), NodeColour(top));
  EXPECT_EQ((Colour{0, 255, 0, -1}), NodeColour(side));

  // Resetting the body's colour leaves the face colour; resetting the face's leaves the body's.
  KVOGofColorOnNodeServices::ResetColorOnToolNodes(U(p.b.MainBody()), KVOVPAllPropertyType);
  EXPECT_EQ((Colour{255, 0, 0, 255}), NodeColour(top));
  EXPECT_EQ(Colour{}, NodeColour(side));
  EXPECT_EQ(E_INVALIDARG,
            KVOGofColorOnNodeServices::SetColorOnFeatureNodes(U(p.point), green, 4, count, mask));
}

TEST(KVOGofColorOnNodeServices, NodeColoursAreSavedWithThePart) {
  std::string path = KVOTestTempDir() + "/colours.KVOPart";
  {
    // The inner block ends before the file is opened, so the part that wrote the colours is gone
    // and the values read later must come from the file.
    Part p;
    KVOGofApplicativeAttributes::SetColorsOnFaces(List({p.Face(p.pocket, p.pad, 2)}), {10}, {20}, {30}, {40});
    KVOVisPropertiesValues v = Values(1, 2, 3, 4);
    ASSERT_EQ(S_OK, KVOGofColorOnNodeServices::SetFeatureGraphicProperties(U(p.point), v, 11, KVOVPMesh));
    std::string error;
    ASSERT_EQ(S_OK, p.b.Document()->Save(path, error)) << error;
  }
  KVODocument* read = nullptr;
  std::string error;
  ASSERT_EQ(S_OK, KVODocument::Open(path, &read, error)) << error;
  KVOSpecContainer* spec = read->GetSpecContainerImpl();
  KVOSpecFeature *pad = nullptr, *pocket = nullptr, *point = nullptr;
  // Pointers into the first document are of no use here, so the features are found again by their
  // aliases.
  for (KVOSpecFeature* f : spec->AllFeatures()) {
    if (f->GetAlias().str() == "Pad.1") pad = f;
    if (f->GetAlias().str() == "Pocket.1") pocket = f;
    if (f->GetAlias().str() == "Point.1") point = f;
  }
  ASSERT_TRUE(pad && pocket && point);
  // The update must come before the search for the cell, which looks in the pocket's computed
  // result.
  KVOMfModel::PartOfContainer(spec)->Update();
  // The recomputed cells are new objects; their nodes are the saved ones.
  std::string name = "Face:(F" + std::to_string(pad->GetId()) + ";2)";
  KVOBody_var body(pocket->GetResult());
  KVOIBRepAccess_var face =
      KVOBRepDecode(body->FindCell(name.c_str()).get(), KVOIGeometricalElement_var(U(pocket)).get());
  EXPECT_EQ((Colour{10, 20, 30, 40}), NodeColour(face));
  KVOVisPropertiesValues record;
  EXPECT_EQ(S_OK, KVOGofColorOnNodeServices::GetFeatureGraphicProperties(U(point), record, KVOVPMesh));
  // The point's record was stored for the feature as a whole and is read back the same way, apart
  // from the colour on the pad's face node.
  EXPECT_EQ(Values(1, 2, 3, 4), record);
  // Gives back the reference that Open passed out through the pointer.
  read->Release();
}

TEST(KVOBrpScope, NodesHoldTheirDataUnderTheVisPropKeyOnly) {
  Part p;
  KVOClassHandle<KVOBrpScope> scope = KVOMfGNServices::GetScope(U(p.pocket));
  ASSERT_TRUE(scope);
  EXPECT_EQ(0, scope->HasVisualProperty());
  // Nodes are numbered from 1 to GetNbNodes(); an index on either side of that range gives a null
  // handle.
  EXPECT_FALSE(scope->GetNode(0));
  EXPECT_FALSE(scope->GetNode(scope->GetNbNodes() + 1));
  KVOClassHandle<KVOBrpObject> node = scope->GetNode(1);
  ASSERT_TRUE(node);
  EXPECT_EQ(nullptr, node->GetData("VisProp"));
  KVOVisPropertiesValues red = Values(255, 0, 0, 90);
  node->SetVisProperties(red, KVOVPAllPropertyType, KVOBrpObject::kColorOnFeature);
  EXPECT_EQ(1, scope->HasVisualProperty());
  EXPECT_EQ(nullptr, node->GetData("Other"));
  // The key has to match in full: this one is only the beginning of VisProp and finds nothing.
  EXPECT_EQ(nullptr, node->GetData("Vis"));
  KVOBrpNodeData* data = node->GetData("VisProp");
  ASSERT_NE(nullptr, data);
  EXPECT_EQ(red, data->GetValues());
  EXPECT_EQ(KVOBrpObject::kColorOnFeature, data->GetColorPriority());
  // GetData hands the caller a reference, so the data must be released once it has been read.
  data->Release();
  EXPECT_EQ(S_OK, node->RemoveData("VisProp"));
  EXPECT_EQ(0, scope->HasVisualProperty());
  // The pocket's scope holds the pad's cells too, as the same nodes.
  KVOClassHandle<KVOBrpScope> padScope = node->GetCreatingScope();
  ASSERT_TRUE(padScope);
  // Node 1 was taken from the pocket's scope, yet its creating scope is the pad's: a node keeps
  // its maker whichever result it is reached through.
  EXPECT_EQ(p.pad, padScope->GetFeature());
  KVOListValKVOBaseUnknown_var found;
  // The cell comes from the pad's scope while the search runs in the pocket's. It still finds
  // exactly one node, because both scopes share it.
  EXPECT_EQ(S_OK, scope->FindNodesAssociatedToObject(padScope->GetNode(1)->GetCell(), found));
  EXPECT_EQ(1, found.Size());
}

TEST(KVOMfGNServices, AFailedFeatureHasNoNamingGraphAndAFeatureWithoutResultNoScope) {
  Part p;
  EXPECT_FALSE(KVOMfGNServices::GetScope(U(p.set)));
  EXPECT_FALSE(KVOMfGNServices::GetScope(nullptr));
  // The failure is forced through the update behaviour. The pocket must also be marked out of
  // date, otherwise the update would have no reason to compute it again.
  p.pocket->GetUpdateBehaviour() = {KVOSpecFeature::UpdateBehaviour::Outcome::Failure, "no material"};
  p.pocket->MarkOutOfDate();
  // The update's own error is caught and flushed here so that the test can go on to the failed
  // feature; the error under test is the one GetScope raises below.
  KVOTry {
    p.Update();
  }
  KVOCatch(KVOMfErrUpdate, e) {
    e->Flush();
  }
  KVOEndTry;
  // A feature without a result gives a null scope, but a failed one raises an error, so a caller
  // that only checks for null does not cover both cases.
  bool raised = false;
  KVOTry {
    KVOMfGNServices::GetScope(U(p.pocket));
  }
  KVOCatch(KVOError, e) {
    raised = true;
    e->Flush();
  }
  KVOEndTry;
  EXPECT_TRUE(raised);
}

TEST(KVOGofVisPropServices, FaceColourFeaturesAreFoundByTheFaceTheyDesignate) {
  Part p;
  KVOIBRepAccess_var top = p.Face(p.pocket, p.pad, 2), side = p.Face(p.pocket, p.pad, 3);
  // No feature designates the face yet, so the null found here shows that the later hits come from
  // the feature created next.
  EXPECT_FALSE(KVOGofVisPropServices::FindInAllAgregated(top));
  KVOISpecObject_var colour;
  ASSERT_EQ(S_OK, KVOGofVisPropServices::CreateFtrBRepForColor(top, colour));
  KVOSpecFeature* c = KVOSpecFeature::From(colour.get());
  ASSERT_NE(nullptr, c);
  EXPECT_STREQ("FeatureRSUR", c->GetType());
  // The colour feature goes under the pocket, through whose result the face was picked, and not
  // under the pad that made the face.
  EXPECT_EQ(p.pocket, c->GetFatherFeature());
  EXPECT_EQ(1, c->HasProperty("FeatureForColor"));
  KVOIMfRsur_var rsur(colour);
  EXPECT_NE(0, rsur->IsSameFace(KVOIRSur_var(top)));
  EXPECT_EQ(0, rsur->IsSameFace(KVOIRSur_var(side)));
  EXPECT_TRUE(KVOGofVisPropServices::FindInAgregatedWithSameConnexity(top) == colour);
  EXPECT_TRUE(KVOGofVisPropServices::FindInAllAgregated(top) == colour);
  EXPECT_FALSE(KVOGofVisPropServices::FindInAllAgregated(side));
  // The pad's own access to the face is another connexity; the search of all still finds it.
  KVOIBRepAccess_var onPad = p.Face(p.pad, p.pad, 2);
  EXPECT_FALSE(KVOGofVisPropServices::FindInAgregatedWithSameConnexity(onPad));

  KVOIMfBRep_var brep(colour);
  EXPECT_TRUE(brep->GetCarryingFeature() == KVOISpecObject_var(U(p.pocket)));
  KVOListValKVOBaseUnknown_var designated;
  ASSERT_EQ(S_OK, brep->ListDesignatedObjects(designated, U(p.pocket)));
  ASSERT_EQ(1, designated.Size());
  EXPECT_TRUE(designated[1] == KVOBaseUnknown_var(top));
  // A colour on the face feature's nodes is the face's own.
  KVOVisPropertiesValues blue = Values(0, 0, 255, 255);
  EXPECT_EQ(S_OK, KVOGofColorOnNodeServices::SetColorOnBRepFeatureNodes(colour, blue, KVOVPColor));
  // The write went through the colour feature but landed on the node of the face it designates.
  // Only the colour was asked for, so the opacity stays at -1.
  EXPECT_EQ((Colour{0, 0, 255, -1}), NodeColour(top));
  KVOVisPropertiesValues read;
  EXPECT_EQ(S_OK, KVOGofVisPropServices::GetVisPropertiesFromNodes(top, U(p.pocket), read));
  // The side's node holds no values, and the service reports that as a failure instead of handing
  // back an empty record.
  EXPECT_EQ(E_FAIL, KVOGofVisPropServices::GetVisPropertiesFromNodes(side, U(p.pocket), read));
  EXPECT_EQ(S_OK, KVOGofColorOnNodeServices::ResetColorOnBRepFeatureNodes(colour, KVOVPAllPropertyType));
  EXPECT_EQ(Colour{}, NodeColour(top));
}

TEST(KVOGofVisPropServices, ALostFaceIsSolvedFromTheCellsOfItsMaker) {
  Part p;
  KVOIBRepAccess_var pocketFace = p.Face(p.pocket, p.pocket, 1);
  KVOISpecObject_var colour;
  ASSERT_EQ(S_OK, KVOGofVisPropServices::CreateFtrBRepForColor(pocketFace, colour));
  KVOIMfBRep_var brep(colour);
  // The pad's result never held the pocket's face.
  bool raised = false;
  KVOListValKVOBaseUnknown_var cells;
  // Asking for the cells in a result that lacks the designated face raises an error instead of
  // returning a code, so the call has to stand in a try block.
  KVOTry {
    brep->GetCellsInGeometry(U(p.pad), cells);
  }
  KVOCatch(KVOError, e) {
    raised = true;
    e->Flush();
  }
  KVOEndTry;
  EXPECT_TRUE(raised);
  // Solving falls back on the faces that the maker of the designated face has in the given result.
  // The pad's result shows none of the pocket's faces, so this fails; the pocket's own result
  // gives all three.
  EXPECT_EQ(E_FAIL, KVOGofVisPropServices::SolveBrepFeatureIfFailed(U(p.pad), colour, cells));
  ASSERT_EQ(S_OK, KVOGofVisPropServices::SolveBrepFeatureIfFailed(U(p.pocket), colour, cells));
  EXPECT_EQ(3, cells.Size());  // the pocket's three faces
  // Dimension 2 stands for faces, so the fallback must not bring in edges or vertices.
  for (int i = 1; i <= cells.Size(); ++i) EXPECT_EQ(2, KVOCell_var(cells[i])->GetDimension());
}

TEST(KVOGofVisPropServices, NodeColoursAreListedOnTheCellsOfTheDisplayedResult) {
  Part p;
  KVOIBRepAccess_var top = p.Face(p.pocket, p.pad, 2);
  // This puts a value of face priority on a node the pad made, while the point below gets a
  // feature colour, so the loop meets both kinds.
  KVOGofApplicativeAttributes::SetColorsOnFaces(List({top}), {7}, {8}, {9}, {10});
  KVOVisPropertiesValues v = Values(1, 1, 1, 1);
  unsigned count = 0;
  unsigned short mask = 0;
  KVOGofColorOnNodeServices::SetColorOnFeatureNodes(U(p.point), v, KVOVPColor, count, mask);
  struct Case {
    KVOSpecFeature* source;
    int nodes, force;
  };
  // The pad is asked through the pocket's result and gives its one coloured face with force 1. The
  // point is asked without a second feature and gives one cell with force 0. The set has no result
  // to list and fails.
  for (Case c : {Case{p.pad, 1, 1}, Case{p.point, 1, 0}, Case{p.set, 0, 0}}) {
    SCOPED_TRACE(c.source->GetAlias().str());
    KVOListValKVOBaseUnknown_var geometries;
    KVORawCollPV* values = nullptr;
    // The force starts at -1, which is neither expected answer, so a call that succeeds without
    // setting it is noticed.
    int force = -1;
    HRESULT rc = KVOGofVisPropServices::GetColorsOnNodes(
        U(c.source), c.source == p.pad ? U(p.pocket) : nullptr, geometries, values, force);
    if (c.source == p.set) {
      EXPECT_EQ(E_FAIL, rc);
      EXPECT_EQ(nullptr, values);
      continue;
    }
    ASSERT_EQ(S_OK, rc);
    ASSERT_NE(nullptr, values);
    EXPECT_EQ(c.nodes, geometries.Size());
    EXPECT_EQ(c.nodes, values->Size());
    EXPECT_EQ(c.force, force);
    if (c.source == p.pad) {
      // The cell is the pocket result's one, the face that is shown.
      KVOBody_var shown(p.pocket->GetResult());
      EXPECT_TRUE(shown->FindCell(KVOCell_var(geometries[1])->GetCellName()) == geometries[1]);
      EXPECT_EQ(Values(7, 8, 9, 10), *static_cast<KVOVisPropertiesValues*>((*values)[1]));
    }
    // The caller owns both the values and the collection, which holds bare pointers. The values
    // are deleted first, since they cannot be reached once the collection is gone.
    for (int i = 1; i <= values->Size(); ++i) delete static_cast<KVOVisPropertiesValues*>((*values)[i]);
    delete values;
  }
}

TEST(KVOGofVisPropServices, KindsOfFeaturesAndFaces) {
  Part p;
  KVOSpecFeature* pattern = p.b.Add(p.b.MainBody(), "Pattern", "Pattern.1");
  KVOSpecFeature* import = p.b.Add(p.set, "MechanicalImport", "Import.1");
  KVOSpecFeature* linked = p.b.Add(p.set, "MechanicalImport", "Import.2");
  // The two imports differ only in this link, which is what turns the expected answer for Import.2
  // from 1 to 0.
  linked->SetFeatureAttr("Link", p.point);
  struct Case {
    KVOSpecFeature* f;
    int transformation, importWithoutLink;
  };
  for (Case c : {Case{p.pad, 0, 0}, Case{pattern, 1, 0}, Case{import, 0, 1}, Case{linked, 0, 0}}) {
    SCOPED_TRACE(c.f->GetAlias().str());
    EXPECT_EQ(c.transformation, KVOGofVisPropServices::IsATransformationFeature(U(c.f)));
    EXPECT_EQ(c.importWithoutLink, KVOGofBRepAttributeServices::IsImportWithoutLink(U(c.f)));
  }
  KVOIBRepAccess_var top = p.Face(p.pocket, p.pad, 2), own = p.Face(p.pocket, p.pocket, 1);
  EXPECT_LT(KVOGofVisPropServices::IsASimplifiedFace(top), 0);
  // A face of the pad seen in the pocket's result is covered by the pad.
  KVOBaseUnknown_var covering;
  EXPECT_EQ(S_OK, KVOGofVisPropServices::GetBRepForCovering(top, covering));
  EXPECT_TRUE(covering == KVOBaseUnknown_var(U(p.pad)));
  // The pocket made this face itself, so there is no earlier feature in its result to name as the
  // covering one.
  EXPECT_EQ(E_FAIL, KVOGofVisPropServices::GetBRepForCovering(own, covering));
  KVOISpecObject_var first, second;
  // For the pad's face seen in the pocket's result, the first feature is the one that made the
  // face and the second is the body that holds it.
  ASSERT_EQ(S_OK, KVOGofVisPropServices::GetSameConnexityFeature(top, first, second));
  EXPECT_TRUE(first == KVOISpecObject_var(U(p.pad)));
  EXPECT_TRUE(second == KVOISpecObject_var(U(p.b.MainBody())));
  EXPECT_EQ(0, KVOGofVisPropServices::HasAMixedBody(U(p.pocket)));
  // A join of surfaces and curves made by different features is mixed; one of surfaces alone is not.
  KVOSpecFeature* plane = p.b.Plane(p.set, "Plane.1", 0);
  KVOSpecFeature* line = p.b.Line(p.set, "Line.1", nullptr, nullptr);
  KVOSpecFeature* mixed = p.b.Add(p.set, "HYXGeom", "Join.1");
  mixed->AppendFeatureAttr("Inputs", plane);
  mixed->AppendFeatureAttr("Inputs", line);
  // Both joins start with the same plane and differ in their second input, a line in one and
  // another plane in the other, so the answer rests on the mix of surface and curve.
  KVOSpecFeature* surfaces = p.b.Add(p.set, "HYXGeom", "Join.2");
  surfaces->AppendFeatureAttr("Inputs", plane);
  surfaces->AppendFeatureAttr("Inputs", p.b.Plane(p.set, "Plane.2", 5));
  // The joins were added after the update in the constructor, so they have no result to examine
  // until this one.
  p.Update();
  EXPECT_EQ(1, KVOGofVisPropServices::HasAMixedBody(U(mixed)));
  EXPECT_EQ(0, KVOGofVisPropServices::HasAMixedBody(U(surfaces)));
}

TEST(KVOGofBRepAttributeServices, OnlyADatumLosesItsNodeColours) {
  Part p;
  KVOBody_var body(p.point->GetResult());
  KVOListValKVOBaseUnknown_var vertices;
  body->GetAllCells(vertices, 0);
  // The fixture's Face helper only builds names of faces, so the point's vertex is fetched by
  // dimension 0 and decoded into an access here.
  KVOIBRepAccess_var vertex = KVOBRepDecode(vertices[1].get(), KVOIGeometricalElement_var(U(p.point)).get());
  KVOIBRepAccess_var face = p.Face(p.pocket, p.pad, 2);
  // The first shape feature of a body takes no main input, and is no datum either.
  KVOIBRepAccess_var padFace = p.Face(p.pad, p.pad, 1);
  ASSERT_TRUE(padFace);
  // All three nodes are coloured in the same way in one call, so the different outcomes below
  // depend only on the feature behind each access.
  KVOGofApplicativeAttributes::SetColorsOnFaces(List({vertex, face, padFace}), {1, 1, 1}, {2, 2, 2},
                                                {3, 3, 3}, {4, 4, 4});
  for (const KVOIBRepAccess_var& shaped : {face, padFace}) {
    EXPECT_EQ(E_FAIL,
              KVOGofBRepAttributeServices::RemoveColorOnNodeIfFeatureIsADatum(shaped, nullptr, KVOVPColor));
    EXPECT_EQ((Colour{1, 2, 3, 4}), NodeColour(shaped));
  }
  EXPECT_EQ(S_OK,
            KVOGofBRepAttributeServices::RemoveColorOnNodeIfFeatureIsADatum(vertex, nullptr, KVOVPColor));
  // Only the colour was to be removed, so the opacity of 4 survives on the vertex.
  EXPECT_EQ((Colour{-1, -1, -1, 4}), NodeColour(vertex));
}

TEST(KVOBrpObject, ASavedValueOfAnotherShapeReadsAsNothing) {
  Part p;
  KVOIBRepAccess_var top = p.Face(p.pocket, p.pad, 2), side = p.Face(p.pocket, p.pad, 3);
  KVOClassHandle<KVOBrpObject> shortList(KVOBrpObject::From(top->GetNode().get()));
  KVOClassHandle<KVOBrpObject> text(KVOBrpObject::From(side->GetNode().get()));
  // What a file may hold under the nodes' names: a list too short, a value of another kind.
  p.pad->DeclareAttribute("VisProp:" + shortList->GetCellName(), tk_list, tk_integer);
  // A node's values live in an attribute of the feature that made it, under VisProp: and the cell
  // name. The attributes are therefore set on the pad, although both faces were reached through
  // the pocket. Two integers are too few for a full record.
  p.pad->FindAttribute("VisProp:" + shortList->GetCellName())->ints = {60, 255};
  p.pad->SetStringAttr("VisProp:" + text->GetCellName(), "red");
  for (KVOBrpObject* node : {shortList.get(), text.get()}) {
    SCOPED_TRACE(node->GetCellName());
    EXPECT_FALSE(node->HasVisProperties());
    EXPECT_EQ(0, node->GetColorPriority());
    // A malformed value gives a null pointer, just like no value at all, so a reader needs only
    // one check.
    EXPECT_EQ(nullptr, node->GetData("VisProp"));
  }
  KVOVisPropertiesValues red = Values(255, 0, 0, 255);
  // The short list is of the right kind, so it can be replaced and the call returns 1. Nothing of
  // the old entries shows through: the opacity, which was not written, reads as -1.
  EXPECT_EQ(1, shortList->SetVisProperties(red, KVOVPColor, KVOBrpObject::kColorOnFace));
  EXPECT_EQ((Colour{255, 0, 0, -1}), NodeColour(top));
  // Nothing can be stored over a value of another kind, and the set says so.
  EXPECT_EQ(0, text->SetVisProperties(red, KVOVPColor, KVOBrpObject::kColorOnFace));
  EXPECT_EQ(Colour{}, NodeColour(side));
}

// A scope holds a value only when a node of its own result holds one: a node the pad made shows in the
// pad's and the pocket's results, one the pocket made in the pocket's only; a value of another shape, or
// one reset, is none.
TEST(KVOBrpScope, AScopeHoldsTheValuesOfTheNodesItsResultShows) {
  enum Maker { Pad, Pocket };
  enum Value { Coloured, Reset, OtherShape };
  const struct {
    Maker maker;
    Value value;
    int inPad, inPocket;
  } cases[] = {
      {Pad, Coloured, 1, 1}, {Pocket, Coloured, 0, 1}, {Pad, Reset, 0, 0},
      {Pocket, Reset, 0, 0}, {Pad, OtherShape, 0, 0},  {Pocket, OtherShape, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.maker) + " " + std::to_string(c.value));
    // Each case builds a new part, so a value written in one case cannot show up in the next.
    Part p;
    KVOSpecFeature* maker = c.maker == Pad ? p.pad : p.pocket;
    KVOClassHandle<KVOBrpScope> own = KVOMfGNServices::GetScope(U(maker));
    ASSERT_TRUE(own);
    KVOClassHandle<KVOBrpObject> node;
    // A scope also holds nodes taken over from earlier features. The loop therefore goes on to the
    // first node the maker itself created; for the pocket this passes over the pad's nodes.
    for (int i = 1; i <= own->GetNbNodes() && !node; ++i)
      if (own->GetNode(i)->GetCreator() == maker) node = own->GetNode(i);
    ASSERT_TRUE(node);
    if (c.value == OtherShape) {
      maker->SetStringAttr("VisProp:" + node->GetCellName(), "red");
    } else {
      node->SetVisProperties(Values(255, 0, 0, 90), KVOVPAllPropertyType, KVOBrpObject::kColorOnFace);
      // The value is written before it is reset, so this case covers a node that once held one and
      // not a node that was never touched.
      if (c.value == Reset) node->ResetVisProperties(11, 0);
    }
    // The scopes are fetched after the write, one for each result. For a coloured node of the
    // pocket, the pad's scope answers 0 because its result does not show that node, and the
    // pocket's answers 1.
    EXPECT_EQ(c.inPad, KVOMfGNServices::GetScope(U(p.pad))->HasVisualProperty());
    EXPECT_EQ(c.inPocket, KVOMfGNServices::GetScope(U(p.pocket))->HasVisualProperty());
  }
}
