// The topological body's own 3D visualisation: one leaf per cell, vis properties by geometry type and
// by cell, decoding down to the cell, node colours on the main solid's view, and the rep's lifetime.
#include <gtest/gtest.h>

#include "KVO3DBagRep.h"
#include "KVOBRepDecode.h"
#include "KVOBody.h"
#include "KVOCell.h"
#include "KVOGofApplicativeAttributes.h"
#include "KVOGofColorOnNodeServices.h"
#include "KVOGofVisPropServices.h"
#include "KVOI3DGeoVisu.h"
#include "KVOIBRepAccess.h"
#include "KVOIGeometricalElement.h"
#include "KVOModifyVisProperties.h"
#include "KVOPartBuilder.h"
#include "KVOPickPath.h"
#include "KVOSceneGraphDump.h"
#include "KVOSpecFeature.h"

namespace {
// Builds a part with a pad and a pocket, asks a result body or one of its cells for its
// visualisation, and inspects the leaves of the returned rep. Expected colours are checked leaf by
// leaf: the leaf's identifier leads to its cell, the cell's dimension gives the geometry type, and
// that type selects the attributes to read. A rep has to be built with GiveRep before ModifyRep
// can change anything. The service tests at the end also depend on the process-wide node-colour
// switch, which a guard object sets and restores.
KVOBaseUnknown* U(KVOSpecFeature* f) {
  return static_cast<KVOISpecObject*>(f);
}

// A main body of a pad (6 faces, 12 edges, 8 vertices) and a pocket, updated.
struct Part {
  // Must stay the first member: the initialisers below call into the builder, and members are
  // initialised in declaration order. The sketch comes next because the pad and the pocket both
  // take it.
  KVOPartBuilder b;
  KVOSpecFeature* sketch = b.Sketch(b.MainBody(), "Sketch.1");
  KVOSpecFeature* pad = b.Pad(b.MainBody(), "Pad.1", sketch);
  KVOSpecFeature* pocket = b.Pocket(b.MainBody(), "Pocket.1", sketch);
  // The constructor body runs after the member initialisers, so the three features exist by the
  // time the part is updated and their results can be asked for.
  Part() { b.Part()->Update(); }

  // Builds the name that FindCell looks up, from the feature's identifier and a face number. For a
  // maker with identifier 12 and n = 2 it gives "Face:(F12;2)".
  std::string FaceName(KVOSpecFeature* maker, int n) const {
    return "Face:(F" + std::to_string(maker->GetId()) + ";" + std::to_string(n) + ")";
  }
};

// Colours on nodes are a process-wide switch: each test leaves it as it found it.
struct ColorsOnNodes {
  // Read by the member initialiser, so it runs before the constructor body changes the switch and
  // holds the value to go back to.
  int before = KVOGofColorOnNodeServices::COLORS_ON_NODES();
  explicit ColorsOnNodes(int on) { KVOGofColorOnNodeServices::SetColorsOnNodes(on); }
  // Restoring in the destructor also covers a test that an ASSERT leaves early.
  ~ColorsOnNodes() { KVOGofColorOnNodeServices::SetColorsOnNodes(before); }
};

KVOVisPropertiesValues Values(unsigned r, unsigned g, unsigned b, unsigned a) {
  KVOVisPropertiesValues v;
  v.SetColor(r, g, b);
  v.SetOpacity(a);
  return v;
}

// The colour a leaf holds under its geometry type, or -1 components.
struct Colour {
  // -1 marks a component that was not set, which keeps it apart from a real 0 such as black or an
  // opacity of zero.
  int r = -1, g = -1, b = -1, a = -1;
  bool operator==(const Colour&) const = default;
};
// Colour and opacity are read separately, since a leaf may hold one without the other. The local
// components start uninitialised and are copied only when their getter succeeds.
Colour LeafColour(KVORep* leaf, int geomType) {
  Colour c;
  const KVOVisPropertiesValues& v = leaf->GetGraphicAttributes(geomType);
  unsigned r, g, b, a;
  if (SUCCEEDED(v.GetColor(r, g, b))) c.r = int(r), c.g = int(g), c.b = int(b);
  if (SUCCEEDED(v.GetOpacity(a))) c.a = int(a);
  return c;
}

// Copies the child pointers without taking references, so the result is usable only while the bag
// keeps its leaves. Unlike the KVO lists, which count from 1, it is indexed from 0.
std::vector<KVORep*> Leaves(KVORep* bag) {
  std::vector<KVORep*> out;
  for (KVORep* leaf : *bag->GetChildren()) out.push_back(leaf);
  return out;
}

// Goes through the leaf's identifier to the cell; -1 means the identified object is absent or is
// no cell.
int DimensionOf(KVORep* leaf) {
  KVOCell_var cell(leaf->GetIdentificator().GetId());
  return cell ? cell->GetDimension() : -1;
}

// The dimension indexes the table directly: 0 gives point, 1 edge, 2 mesh. The leaf must therefore
// still identify a cell of dimension 0 to 2.
int GeomTypeOf(KVORep* leaf) {
  const int types[] = {KVOVPPoint, KVOVPEdge, KVOVPMesh};
  return types[DimensionOf(leaf)];
}
}  // namespace

TEST(KVOGeoBodyVisu, TheRepHoldsOneLeafPerCellWithTheCellsIdentifiers) {
  Part p;
  KVOBody_var body(p.pad->GetResult());
  KVOI3DGeoVisu_var visu(body);
  ASSERT_TRUE(!!visu);
  KVORep* bag = visu->GiveRep();
  ASSERT_NE(nullptr, bag);
  EXPECT_TRUE(bag->IsAKindOf("KVO3DBagRep"));
  EXPECT_EQ(KVOIdentityOf(body.get()), KVOIdentityOf(bag->GetIdentificator().GetId()));
  EXPECT_EQ(bag, visu->GetRep());

  struct Kind {
    int dimension;
    const char* repClass;
    int count;
  };
  std::vector<KVORep*> leaves = Leaves(bag);
  // 6 faces + 12 edges + 8 vertices. It is an ASSERT because the loop below indexes the vector up
  // to 25.
  ASSERT_EQ(26u, leaves.size());
  // Runs on through the three kinds without being reset, which also pins the order of the leaves:
  // faces at 0 to 5, edges at 6 to 17, vertices at 18 to 25.
  size_t at = 0;
  for (Kind k : {Kind{2, "KVOSurfacicRep", 6}, Kind{1, "KVO3DLineRep", 12}, Kind{0, "KVO3DPointRep", 8}}) {
    KVOListValKVOBaseUnknown_var cells;
    body->GetAllCells(cells, k.dimension);
    ASSERT_EQ(k.count, cells.Size());
    for (int i = 1; i <= cells.Size(); ++i, ++at) {
      SCOPED_TRACE(std::to_string(k.dimension) + ":" + std::to_string(i));
      KVOCell_var cell(cells[i]);
      KVORep* leaf = leaves[at];
      EXPECT_TRUE(leaf->IsAKindOf(k.repClass)) << leaf->IsA();
      EXPECT_EQ(int(cell->GetBraskId()), leaf->GetBraskId());
      // Without this, the equality above would also hold for a cell and a leaf that both had no
      // tag.
      EXPECT_NE(0, leaf->GetBraskId());
      EXPECT_EQ(KVOIdentityOf(cell.get()), KVOIdentityOf(leaf->GetIdentificator().GetId()));
    }
  }
  // The dump walks the bag and names each leaf's cell identifier.
  std::string dump = KVOSceneGraphDump::Rep(bag);
  EXPECT_NE(std::string::npos, dump.find("KVOSurfacicRep"));
  EXPECT_NE(std::string::npos, dump.find("KVO3DLineRep"));
  EXPECT_NE(std::string::npos, dump.find(std::to_string(leaves[0]->GetBraskId())));
}

TEST(KVOGeoBodyVisu, ACellAnswersWithALeafOfItsOwn) {
  Part p;
  KVOBody_var body(p.pad->GetResult());
  KVOListValKVOBaseUnknown_var cells;
  // Dimension -1 gathers cells of the different dimensions into one list, from which the loop
  // below picks by dimension.
  body->GetAllCells(cells, -1);
  struct Kind {
    int dimension;
    const char* repClass;
  };
  for (Kind k : {Kind{2, "KVOSurfacicRep"}, Kind{1, "KVO3DLineRep"}, Kind{0, "KVO3DPointRep"}}) {
    KVOBaseUnknown_var found;
    // Stops at the first cell of the wanted dimension. If there were none, found would stay empty
    // and the ASSERT on the visualisation would end the test.
    for (int i = 1; i <= cells.Size() && !found; ++i)
      if (KVOCell_var(cells[i])->GetDimension() == k.dimension) found = cells[i];
    KVOI3DGeoVisu_var visu(found.get());
    ASSERT_TRUE(!!visu) << k.dimension;
    KVORep* leaf = visu->GiveRep();
    ASSERT_NE(nullptr, leaf);
    EXPECT_TRUE(leaf->IsAKindOf(k.repClass));
    EXPECT_EQ(int(KVOCell_var(found)->GetBraskId()), leaf->GetBraskId());
  }
}

TEST(KVOGeoBodyVisu, VisPropertiesReachTheLeavesOfTheirGeometryType) {
  Part p;
  KVOBody_var body(p.pad->GetResult());
  KVOI3DGeoVisu_var visu(body);
  struct Case {
    int geomType;
    // Dimensions of the cells whose leaves should take the values. The edge and line types both
    // reach dimension 1, and the global type reaches the three of them.
    std::vector<int> dimensionsReached;
  };
  const Case cases[] = {
      {KVOVPMesh, {2}}, {KVOVPEdge, {1}}, {KVOVPLine, {1}}, {KVOVPPoint, {0}}, {KVOVPGlobalType, {0, 1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.geomType);
    // Drops the rep of the previous case so that GiveRep builds one without attributes. Otherwise
    // colours left from an earlier case would show on leaves expected to have none.
    visu->UnreferenceRep();
    KVORep* bag = visu->GiveRep();
    ASSERT_NE(nullptr, bag);
    // An empty path addresses the whole body, so the geometry type alone decides which leaves
    // change. The answer 1 says that the rep was modified.
    EXPECT_EQ(1, visu->ModifyRep(KVOModifyVisProperties(body.get(), KVOPathElement(), c.geomType,
                                                        KVOVPAllPropertyType, Values(10, 20, 30, 40))));
    for (KVORep* leaf : Leaves(visu->GetRep())) {
      const bool reached = std::find(c.dimensionsReached.begin(), c.dimensionsReached.end(),
                                     DimensionOf(leaf)) != c.dimensionsReached.end();
      // Each leaf is read under its own geometry type, not the one sent. In the KVOVPLine case an
      // edge leaf read under KVOVPEdge must give {10, 20, 30, 40}, while faces and vertices give
      // -1 components.
      EXPECT_EQ(reached ? (Colour{10, 20, 30, 40}) : Colour{}, LeafColour(leaf, GeomTypeOf(leaf)))
          << leaf->IsA() << " " << leaf->GetBraskId();
    }
  }
  // One property type leaves the others as they were.
  KVOVisPropertiesValues red;
  // The last case was the global type, so the faces hold {10, 20, 30, 40} here. Sending only the
  // colour turns that into {255, 0, 0, 40}: the opacity of 40 survives.
  red.SetColor(255, 0, 0);
  visu->ModifyRep(KVOModifyVisProperties(body.get(), KVOPathElement(), KVOVPMesh, KVOVPColor, red));
  EXPECT_EQ((Colour{255, 0, 0, 40}), LeafColour(Leaves(visu->GetRep())[0], KVOVPMesh));
}

TEST(KVOGeoBodyVisu, APathOnACellChangesThatCellOnly) {
  Part p;
  KVOBody_var body(p.pad->GetResult());
  KVOI3DGeoVisu_var visu(body);
  // Nothing is built by a notification.
  KVOBaseUnknown_var top = body->FindCell(p.FaceName(p.pad, 2).c_str());
  ASSERT_TRUE(!!top);
  EXPECT_EQ(0, visu->ModifyRep(KVOModifyVisProperties(body.get(), KVOPathElement(top.get()), KVOVPMesh,
                                                      KVOVPAllPropertyType, Values(1, 2, 3, 4))));
  EXPECT_EQ(nullptr, visu->GetRep());

  // From here on a rep exists, so the same kind of notification that was answered with 0 above is
  // now answered with 1.
  visu->GiveRep();
  // Sent by whoever answers for the body, e.g. its feature's visualisation.
  EXPECT_EQ(1, visu->ModifyRep(KVOModifyVisProperties(U(p.pad), KVOPathElement(top.get()), KVOVPMesh,
                                                      KVOVPAllPropertyType, Values(1, 2, 3, 4))));
  const int topId = int(KVOCell_var(top)->GetBraskId());
  int coloured = 0;
  for (KVORep* leaf : Leaves(visu->GetRep())) {
    const bool isTop = leaf->GetBraskId() == topId;
    // Adds 1 for the leaf carrying the face's tag. The final count guards the loop, which would
    // otherwise pass its tag test without ever meeting that leaf.
    coloured += isTop;
    EXPECT_EQ(isTop ? (Colour{1, 2, 3, 4}) : Colour{}, LeafColour(leaf, GeomTypeOf(leaf)));
  }
  EXPECT_EQ(1, coloured);

  // A cell the body does not hold (one the pocket made) changes nothing.
  KVOBody_var after(p.pocket->GetResult());
  KVOBaseUnknown_var own = after->FindCell(p.FaceName(p.pocket, 1).c_str());
  ASSERT_TRUE(!!own);
  EXPECT_EQ(0, visu->ModifyRep(KVOModifyVisProperties(body.get(), KVOPathElement(own.get()), KVOVPMesh,
                                                      KVOVPAllPropertyType, Values(9, 9, 9, 9))));
  for (KVORep* leaf : Leaves(visu->GetRep()))
    EXPECT_NE((Colour{9, 9, 9, 9}), LeafColour(leaf, GeomTypeOf(leaf)));
}

TEST(KVOGeoBodyVisu, APickedLeafDecodesToTheBodyThenTheCell) {
  Part p;
  KVOBody_var body(p.pad->GetResult());
  KVOI3DGeoVisu_var visu(body);
  KVORep* bag = visu->GiveRep();
  // Index 3 falls among the six face leaves that come first in the bag.
  KVORep* leaf = Leaves(bag)[3];
  KVOPickPath pick;
  pick.AddRep(bag);
  pick.AddRep(leaf);
  KVOPathElement path;
  EXPECT_EQ(S_OK, visu->DecodeGraphic(pick, path));
  ASSERT_EQ(2, path.GetSize());
  // Iteration starts at the leaf end and climbs, so the first NextFatherElement gives the cell and
  // the second gives the body. The two calls must stay in this order.
  path.InitToLeafElement();
  KVOCell_var cell(path.NextFatherElement());
  ASSERT_TRUE(!!cell);
  EXPECT_EQ(leaf->GetBraskId(), int(cell->GetBraskId()));
  EXPECT_EQ(KVOIdentityOf(body.get()), KVOIdentityOf(path.NextFatherElement()));
}

TEST(KVOGeoBodyVisu, TheRepIsReleasedWithTheBody) {
  // Declared outside the block so that it outlives the part, the body and the visualisation.
  KVOClassHandle<KVORep> kept;
  {
    Part p;
    KVOI3DGeoVisu_var visu(p.pad->GetResult());
    ASSERT_TRUE(!!visu);
    kept = KVOClassHandle<KVORep>(visu->GiveRep());
    ASSERT_TRUE(!!kept);
    // One reference is the handle's own, the other belongs to the body's side and must go when the
    // part does.
    EXPECT_EQ(2u, kept->GetRefCount());
  }
  // Only this test's reference is left; the bag still holds its leaves, which let go of nothing else.
  EXPECT_EQ(1u, kept->GetRefCount());
  EXPECT_EQ(26, kept->GetChildren()->Size());
  // The leaf outlives its cell, and its identifier then answers null instead of a dangling object.
  EXPECT_EQ(nullptr, Leaves(kept.get())[0]->GetIdentificator().GetId());
}

TEST(KVOGofVisPropServices, RefreshSolid3DViewColoursTheFacesHoldingNodeColours) {
  struct Case {
    int colorsOnNodes;
    Colour top;
  };
  for (Case c : {Case{1, {7, 8, 9, 10}}, Case{0, {1, 2, 3, 4}}}) {
    SCOPED_TRACE(c.colorsOnNodes);
    // Set before the part is built and restored after the part is destroyed, so one mode holds for
    // the whole life of the case.
    ColorsOnNodes mode(c.colorsOnNodes);
    Part p;
    KVOBody_var shown(p.pocket->GetResult());
    // The pocket's body still holds the pad's faces, so a face named after the pad is found in it.
    KVOBaseUnknown_var topCell = shown->FindCell(p.FaceName(p.pad, 2).c_str());
    ASSERT_TRUE(!!topCell);
    KVOIGeometricalElement_var element(U(p.pocket));
    KVOListValKVOBaseUnknown_var faces;
    // The colour service takes B-Rep objects rather than cells, so the cell is first decoded in
    // the scope of the pocket.
    faces.Append(KVOBaseUnknown_var(KVOBRepDecode(topCell.get(), element.get())));
    // The lists run in parallel, one entry per face: red 7, green 8, blue 9, opacity 10 for the
    // single face given.
    ASSERT_EQ(S_OK, KVOGofApplicativeAttributes::SetColorsOnFaces(faces, {7}, {8}, {9}, {10}));

    KVOI3DGeoVisu_var visu(shown);
    // The bag is fetched before the refresh and inspected after it, so the refresh has to change
    // the existing leaves in place.
    KVORep* bag = visu->GiveRep();
    KVOVisPropertiesValues values = Values(1, 2, 3, 4);
    EXPECT_EQ(S_OK,
              KVOGofVisPropServices::RefreshSolid3DView(U(p.b.MainBody()), visu.get(), U(p.pocket), values));
    const int topId = int(KVOCell_var(topCell)->GetBraskId());
    for (KVORep* leaf : Leaves(bag)) {
      SCOPED_TRACE(leaf->GetBraskId());
      if (DimensionOf(leaf) != 2) {
        EXPECT_EQ(Colour{}, LeafColour(leaf, GeomTypeOf(leaf)));
      } else {
        // With the switch at 1 the top face shows its node's {7, 8, 9, 10}; at 0 the node is
        // ignored and it takes {1, 2, 3, 4} like the other faces.
        EXPECT_EQ(leaf->GetBraskId() == topId ? c.top : (Colour{1, 2, 3, 4}), LeafColour(leaf, KVOVPMesh));
      }
    }
  }
}

TEST(KVOGofVisPropServices, RefreshSolid3DViewNeedsAVisualisationAndAMainSolid) {
  ColorsOnNodes mode(1);
  Part p;
  KVOI3DGeoVisu_var visu(p.pocket->GetResult());
  KVOVisPropertiesValues values = Values(1, 2, 3, 4);
  EXPECT_EQ(E_INVALIDARG,
            KVOGofVisPropServices::RefreshSolid3DView(U(p.b.MainBody()), nullptr, U(p.pocket), values));
  EXPECT_EQ(E_INVALIDARG,
            KVOGofVisPropServices::RefreshSolid3DView(U(p.b.MainBody()), visu.get(), nullptr, values));
  // A main solid with no B-Rep scope still gets the values on every face.
  KVORep* bag = visu->GiveRep();
  // A null first argument is accepted, and the sketch stands in for a solid without a B-Rep scope.
  // Node colours are switched on here, yet the passed values are what the faces get.
  EXPECT_EQ(S_OK, KVOGofVisPropServices::RefreshSolid3DView(nullptr, visu.get(), U(p.sketch), values));
  for (KVORep* leaf : Leaves(bag))
    if (DimensionOf(leaf) == 2) {
      EXPECT_EQ((Colour{1, 2, 3, 4}), LeafColour(leaf, KVOVPMesh));
    }
}
