// The colours a geometry letter puts on the faces of the body that draws a solid: the colours kept on
// B-Rep nodes, the element's own colour on the cells that come from it, and the temporary per-face
// properties, each reaching the face's leaf in the drawn body's rep.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "KVOBrpObject.h"
#include "KVOBrpScope.h"
#include "KVOCallOnExit.h"
#include "KVOCell.h"
#include "KVOGofColorOnNodeServices.h"
#include "KVOI3DGeoVisu.h"
#include "KVOISolidToolVisu.h"
#include "KVOIVisProperties.h"
#include "KVOMechGeomVisu.h"
#include "KVOMfModel.h"
#include "KVOPartBuilder.h"
#include "KVORepsTestObjects.h"
#include "KVOWoxGeomVisu.h"

namespace {
// Null both when the feature has no KVOWoxGeomVisu envelope and when the letter inside it is of
// another class, so a caller that dereferences the answer needs a feature with a geometry letter.
KVOMechGeomVisu* LetterOf(KVOSpecFeature* f) {
  auto* envelope = EnvelopeOf<KVOWoxGeomVisu>(f);
  return envelope ? dynamic_cast<KVOMechGeomVisu*>(envelope->GetLetter()) : nullptr;
}

// Builds the name under which a face is looked up in the drawn rep and in the B-Rep scope: for a
// feature of id 12 and n = 2 it gives "Face:(F12;2)".
std::string FaceName(KVOSpecFeature* f, int n) {
  return "Face:(F" + std::to_string(f->GetId()) + ";" + std::to_string(n) + ")";
}

// Updated; the solid given is its body's main solid, and every letter of the body has built its bag, so
// that the drawn body has a rep.
void Show(KVOPartBuilder& b, KVOSpecFeature* body, KVOSpecFeature* mainSolid) {
  // The update comes first because the drawing is read from the features' results: Drawn asks the
  // result of the solid for its rep, not the feature itself.
  KVOISpecObject_var(Unk(b.Part()))->Update();
  KVOISolidToolVisu_var solids(Unk(body));
  // ASSERT macros return from the function they stand in, so they compile only in a void one; that
  // is why Show and Paint return nothing.
  ASSERT_TRUE(solids);
  solids->SetMainSolid(KVOBaseUnknown_var(Unk(mainSolid)), MfDefault3DView);
  // GiveRep is called for its effect and its answer is dropped. Children without a KVOWoxGeomVisu
  // envelope are passed over.
  for (KVOSpecFeature* child : body->GetChildren())
    if (KVOWoxGeomVisu* envelope = EnvelopeOf<KVOWoxGeomVisu>(child)) envelope->GiveRep();
}

// The rep of the topological body that draws a solid.
KVORep* Drawn(KVOSpecFeature* solid) {
  // Asks the feature's result for its visualisation, so the rep returned is that of the body whose
  // children are the cell leaves read by Leaf and FacesIn.
  KVOI3DGeoVisu_var visu(solid->GetResult());
  return visu ? visu->GiveRep() : nullptr;
}

// The leaf of a cell in a drawn body's rep; null when the rep has none.
KVORep* Leaf(KVORep* drawn, const std::string& cellName) {
  const KVOListPtrKVORep* leaves = drawn ? drawn->GetChildren() : nullptr;
  // A null child list is replaced by an empty one, so a missing rep and a rep without children
  // both end in a null answer. The temporary list lives until the loop ends.
  for (KVORep* leaf : leaves ? *leaves : KVOListPtrKVORep()) {
    // The first null entry ends the search; entries after it are not looked at.
    if (!leaf) break;
    KVOCell_var cell(leaf->GetIdentificator().GetId());
    if (cell && cellName == cell->GetCellName()) return leaf;
  }
  return nullptr;
}

// The faces of the drawn rep whose leaf holds that colour.
int FacesIn(KVORep* drawn, unsigned red, unsigned green, unsigned blue) {
  // Compares the three components exactly, on the mesh attributes. A leaf that gives no colour is
  // not counted, and the kind of cell behind a leaf is not tested.
  int n = 0;
  const KVOListPtrKVORep* leaves = drawn ? drawn->GetChildren() : nullptr;
  for (KVORep* leaf : leaves ? *leaves : KVOListPtrKVORep()) {
    if (!leaf) break;
    unsigned r = 0, g = 0, b = 0;
    if (SUCCEEDED(leaf->GetGraphicAttributes(KVOVPMesh).GetColor(r, g, b)) && r == red && g == green &&
        b == blue)
      ++n;
  }
  return n;
}

// Sets the colour alone; a caller that also needs an opacity adds it to the returned values.
KVOVisPropertiesValues Colour(unsigned red, unsigned green, unsigned blue) {
  KVOVisPropertiesValues values;
  values.SetColor(red, green, blue);
  return values;
}

void Paint(KVOSpecFeature* f, const KVOVisPropertiesValues& colour) {
  // The call receives a local copy, so the caller's values stay as they were. KVOVPColor restricts
  // what is set to the colour.
  KVOVisPropertiesValues values = colour;
  ASSERT_EQ(S_OK, KVOIVisProperties_var(Unk(f))->SetPropertiesAtt(values, KVOVPColor, KVOVPMesh, 0, 0));
}

// Holds the static switch for one scope. The destructor sets it to 0 rather than to its former
// value, so an early return from a failed ASSERT cannot leak it into the next test, but nested
// instances would not restore the outer state.
struct ColoursOnNodes {
  explicit ColoursOnNodes(int on) { KVOGofColorOnNodeServices::SetColorsOnNodes(on); }
  ~ColoursOnNodes() { KVOGofColorOnNodeServices::SetColorsOnNodes(0); }
};
}  // namespace

// Stores values on the node of one face, marks that face's leaf with values of its own, runs the
// letter, then reads from the leaf which properties were overwritten and which were left alone.
TEST(KVOMechGeomVisuColours, ANodeIsSentWhenItDiffersFromTheStandardOrWhenAFaceColourForcesIt) {
  struct Case {
    const char* name;
    bool sameColour;  // the node's colour is the standard one
    bool opacity;     // the node also holds an opacity other than the standard one
    // With kColorOnFace a colour equal to the standard one is still sent; with kColorOnFeature it
    // is sent only when it differs.
    int priority;
    bool colourSent, opacitySent;
  };
  const Case cases[] = {
      {"another colour", false, false, KVOBrpObject::kColorOnFeature, true, false},
      {"the standard colour", true, false, KVOBrpObject::kColorOnFeature, false, false},
      {"the standard colour on the face", true, false, KVOBrpObject::kColorOnFace, true, false},
      {"the standard colour, another opacity", true, true, KVOBrpObject::kColorOnFeature, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KVOPartBuilder b;
    KVOSpecFeature* pad = b.Pad(b.MainBody(), "Pad.1", b.Sketch(b.MainBody(), "Sketch.1"));
    Show(b, b.MainBody(), pad);
    KVOVisPropertiesValues standard;
    int geomType = KVOVPMesh;
    unsigned number = 0;
    KVOIVisProperties_var properties(Unk(pad));
    KVOPathElement none;
    // The geometry type is asked for with an empty path, and the answer, not the initial
    // KVOVPMesh, selects the standard properties read next.
    ASSERT_EQ(S_OK, properties->GetSubTypeFromPath(none, KVOVPColor, geomType, number));
    properties->GetStandardProperties(standard, KVOVPAllPropertyType, geomType);
    unsigned red = 0, green = 0, blue = 0, opacity = 0;
    ASSERT_EQ(S_OK, standard.GetColor(red, green, blue));
    standard.GetOpacity(opacity);
    // Flipping one bit gives a red that differs from the standard one whatever that is, and keeps
    // it within a byte: 210 becomes 146, and 146 becomes 210.
    KVOVisPropertiesValues node = c.sameColour ? Colour(red, green, blue) : Colour(red ^ 0x40, green, blue);
    if (c.opacity) node.SetOpacity(opacity / 2);
    KVOClassHandle<KVOBrpScope> scope = KVOBrpScope::Of(pad);
    ASSERT_TRUE(scope);
    KVOClassHandle<KVOBrpObject> face;
    // Nodes are numbered from 1. The loop stops as soon as the face is found.
    for (int i = 1; i <= scope->GetNbNodes() && !face; ++i)
      if (scope->GetNode(i)->GetCellName() == FaceName(pad, 1)) face = scope->GetNode(i);
    ASSERT_TRUE(face);
    // The type limits what the node holds: without KVOVPAllPropertyType its opacity is not part of
    // what is set.
    ASSERT_EQ(1, face->SetVisProperties(node, c.opacity ? KVOVPAllPropertyType : KVOVPColor, c.priority));
    KVORep* leaf = Leaf(Drawn(pad), FaceName(pad, 1));
    ASSERT_NE(nullptr, leaf);
    // Marker values: a property the letter does not send must still read 1, 2, 3 or 7 afterwards.
    // They have to be on the leaf before SetGraphicAttribut runs.
    KVOVisPropertiesValues untouched = Colour(1, 2, 3);
    untouched.SetOpacity(7);
    leaf->SetGraphicAttribute(KVOVPMesh, KVOVPAllPropertyType, untouched);

    LetterOf(pad)->SetGraphicAttribut();
    unsigned r = 0, g = 0, bl = 0, o = 0;
    ASSERT_EQ(S_OK, leaf->GetGraphicAttributes(KVOVPMesh).GetColor(r, g, bl));
    // Comparing with the flag checks both directions. For the standard colour with another
    // opacity, the leaf must keep 1, 2, 3 while its opacity becomes half the standard one.
    EXPECT_EQ(c.colourSent, r == (c.sameColour ? red : red ^ 0x40) && g == green && bl == blue);
    EXPECT_EQ(!c.colourSent, r == 1 && g == 2 && bl == 3);
    ASSERT_EQ(S_OK, leaf->GetGraphicAttributes(KVOVPMesh).GetOpacity(o));
    EXPECT_EQ(c.opacitySent ? opacity / 2 : 7u, o);
  }
}

// Paints one feature and counts the coloured leaves in the rep of the solid that draws the body,
// which may be another feature's result.
TEST(KVOMechGeomVisuColours,
     AnOwnColourGoesOnTheCellsOfTheDrawnSolidButNotForABooleanADeactivatedFeatureOrNodes) {
  struct Case {
    const char* name;
    int coloursOnNodes;
    // Builds the part; the feature painted and the main solid that draws it.
    std::function<void(KVOPartBuilder&, KVOSpecFeature*& painted, KVOSpecFeature*& drawing)> build;
    bool coloured;
  };
  // The painted pad is not the main solid, so its colour has to reach leaves in the pocket's
  // result.
  const auto padUnderPocket = [](KVOPartBuilder& b, KVOSpecFeature*& painted, KVOSpecFeature*& drawing) {
    KVOSpecFeature* sketch = b.Sketch(b.MainBody(), "Sketch.1");
    painted = b.Pad(b.MainBody(), "Pad.1", sketch);
    drawing = b.Pocket(b.MainBody(), "Pocket.1", sketch);
  };
  const Case cases[] = {
      {"a pad under a pocket", 0, padUnderPocket, true},
      {"a pad under a pocket, colours on nodes", 1, padUnderPocket, false},
      {"a deactivated pocket", 0,
       [](KVOPartBuilder& b, KVOSpecFeature*& painted, KVOSpecFeature*& drawing) {
         KVOSpecFeature* sketch = b.Sketch(b.MainBody(), "Sketch.1");
         b.Pad(b.MainBody(), "Pad.1", sketch);
         // The painted pocket is deactivated before Show updates the part, and a second, active
         // pocket draws the body.
         painted = b.Pocket(b.MainBody(), "Pocket.1", sketch);
         drawing = b.Pocket(b.MainBody(), "Pocket.2", sketch);
         KVOMfModel::SetActivity(painted, false);
       },
       false},
      {"a boolean operation", 0,
       [](KVOPartBuilder& b, KVOSpecFeature*& painted, KVOSpecFeature*& drawing) {
         KVOSpecFeature* operand = b.Body("Body.2");
         b.Pad(operand, "Pad.2", b.Sketch(operand, "Sketch.2"));
         b.Pad(b.MainBody(), "Pad.1", b.Sketch(b.MainBody(), "Sketch.1"));
         // Here the painted feature is itself the main solid, so the missing colour comes from its
         // being a boolean and not from another solid drawing it.
         painted = drawing = b.Boolean(b.MainBody(), "Add", "Add.1", operand);
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Declared before the builder, so the switch is set while the part is built, shown and
    // painted, and is reset only after the builder is destroyed.
    ColoursOnNodes nodes(c.coloursOnNodes);
    KVOPartBuilder b;
    KVOSpecFeature *painted = nullptr, *drawing = nullptr;
    c.build(b, painted, drawing);
    Show(b, b.MainBody(), drawing);
    Paint(painted, Colour(250, 10, 10));
    LetterOf(painted)->SetGraphicAttribut();
    // Only the presence of the colour is checked, since the number of cells that come from the
    // painted feature is not fixed here.
    EXPECT_EQ(c.coloured, FacesIn(Drawn(drawing), 250, 10, 10) > 0);
  }
}

// Records are keyed by face name and feature together. Adding colour and then opacity under one
// key leaves a single record of type KVOVPAllPropertyType, which one removal takes away whole.
TEST(KVOMechGeomVisuColours, TemporaryFaceRecordsMergeByFaceAndFeatureAndARemovalNamesTheirType) {
  struct Step {
    const char* face;
    int feature;  // 0 the pad, 1 the pocket
    KVOVisPropertyType type;
  };
  struct Case {
    const char* name;
    std::vector<Step> added;
    Step removed;  // its type is not used
    HRESULT answer;
    KVOVisPropertyType type;  // given back; KVOVPShow when it must stay untouched
    bool leftAnother;         // a second removal of the same record still finds one
  };
  const Case cases[] = {
      {"colour then opacity",
       {{"Face.1", 0, KVOVPColor}, {"Face.1", 0, KVOVPOpacity}},
       {"Face.1", 0, KVOVPColor},
       S_OK,
       KVOVPAllPropertyType,
       false},
      {"colour twice",
       {{"Face.1", 0, KVOVPColor}, {"Face.1", 0, KVOVPColor}},
       {"Face.1", 0, KVOVPColor},
       S_OK,
       KVOVPColor,
       false},
      {"another face",
       {{"Face.1", 0, KVOVPColor}, {"Face.2", 0, KVOVPOpacity}},
       {"Face.2", 0, KVOVPColor},
       S_OK,
       KVOVPOpacity,
       false},
      {"another feature",
       {{"Face.1", 0, KVOVPColor}, {"Face.1", 1, KVOVPOpacity}},
       {"Face.1", 0, KVOVPColor},
       S_OK,
       KVOVPColor,
       false},
      {"no record", {{"Face.1", 0, KVOVPColor}}, {"Face.2", 0, KVOVPColor}, E_FAIL, KVOVPShow, true},
      {"nothing recorded", {}, {"Face.1", 0, KVOVPColor}, E_FAIL, KVOVPShow, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KVOPartBuilder b;
    KVOSpecFeature* sketch = b.Sketch(b.MainBody(), "Sketch.1");
    KVOSpecFeature* features[] = {b.Pad(b.MainBody(), "Pad.1", sketch),
                                  b.Pocket(b.MainBody(), "Pocket.1", sketch)};
    auto* envelope = EnvelopeOf<KVOWoxGeomVisu>(features[0]);
    // Each record is given both a colour and an opacity, so the type it reports can come only from
    // the types passed when adding.
    KVOVisPropertiesValues values = Colour(9, 9, 9);
    values.SetOpacity(99);
    for (const Step& s : c.added)
      EXPECT_EQ(S_OK, envelope->AddFaceForTemporaryVisProperties(
                          s.face, KVOISpecObject_var(Unk(features[s.feature])), values, s.type));
    // No step adds KVOVPShow, so finding it after a failed removal shows that the output argument
    // was not written.
    KVOVisPropertyType type = KVOVPShow;
    const KVOISpecObject_var removed(Unk(features[c.removed.feature]));
    EXPECT_EQ(c.answer, envelope->RemoveFaceForTemporaryVisProperties(c.removed.face, removed, type));
    EXPECT_EQ(c.type, type);
    // A record removed is gone; the records that did not match are all still there.
    EXPECT_EQ(E_FAIL, envelope->RemoveFaceForTemporaryVisProperties(c.removed.face, removed, type));
    // This removes the first record added, not the one just asked for: in the "no record" case,
    // Face.1 must survive the failed removal of Face.2.
    if (c.leftAnother) {
      EXPECT_EQ(S_OK, envelope->RemoveFaceForTemporaryVisProperties(
                          c.added[0].face, KVOISpecObject_var(Unk(features[c.added[0].feature])), type));
    }
  }
}

// Adds one record for a feature of another part and one for the pad, lets the other part go, then
// checks that exactly one leaf turns green.
TEST(KVOMechGeomVisuColours, TemporaryFaceColoursReachTheDrawnFaceAndARecordWhoseFeatureDiedIsSkipped) {
  KVOPartBuilder b;
  KVOSpecFeature* pad = b.Pad(b.MainBody(), "Pad.1", b.Sketch(b.MainBody(), "Sketch.1"));
  Show(b, b.MainBody(), pad);
  auto* envelope = EnvelopeOf<KVOWoxGeomVisu>(pad);
  KVOVisPropertiesValues green = Colour(0, 200, 0);
  {
    // The inner scope destroys the second builder before the letter runs, while the envelope still
    // holds the record made for its pad.
    KVOPartBuilder other;
    KVOSpecFeature* gone = other.Pad(other.MainBody(), "Pad.1", other.Sketch(other.MainBody(), "Sketch.1"));
    KVOISpecObject_var(Unk(other.Part()))->Update();
    ASSERT_EQ(S_OK, envelope->AddFaceForTemporaryVisProperties(
                        FaceName(gone, 1), KVOISpecObject_var(Unk(gone)), green, KVOVPColor));
  }
  // Added after the record of the other part, so this face is coloured only if that record is
  // passed over without ending the work.
  ASSERT_EQ(S_OK, envelope->AddFaceForTemporaryVisProperties(FaceName(pad, 2), KVOISpecObject_var(Unk(pad)),
                                                             green, KVOVPColor));
  LetterOf(pad)->SetGraphicAttribut();
  KVORep* drawn = Drawn(pad);
  // One leaf and no more: the other part's record must not colour anything here. The lines below
  // check that the leaf is the pad's face 2.
  EXPECT_EQ(1, FacesIn(drawn, 0, 200, 0));
  unsigned r = 0, g = 0, bl = 0;
  ASSERT_NE(nullptr, Leaf(drawn, FaceName(pad, 2)));
  ASSERT_EQ(S_OK, Leaf(drawn, FaceName(pad, 2))->GetGraphicAttributes(KVOVPMesh).GetColor(r, g, bl));
  EXPECT_EQ(200u, g);
}
