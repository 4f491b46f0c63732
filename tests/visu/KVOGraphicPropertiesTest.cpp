// Per-geometry graphic properties: defaults, values kept with the element whatever adapter made them,
// copies between elements and migration into the vis properties.
#include <gtest/gtest.h>

#include "KVOExtIEdgeGraphicProperties.h"
#include "KVOExtILineicGraphicProperties.h"
#include "KVOExtIMeshGraphicProperties.h"
#include "KVOExtIPointGraphicProperties.h"
#include "KVOExtISurfacicGraphicProperties.h"
#include "KVOVisTestObjects.h"

namespace {
// "GPTestElement" has vis properties (it is a VisTestNode); "GPTestBare" has none.
const bool kTypes = [] {
  // This runs during static initialisation, before a test body can create an object of these
  // types. VisTestNode comes first because the next declaration names it as parent.
  KVOMetaClass::DeclareLateType("VisTestNode");
  KVOMetaClass::DeclareLateType("GPTestElement", "VisTestNode");
  KVOMetaClass::DeclareLateType("GPTestBare");
  return true;
}();

// This adapter and the three after it add no behaviour: what the tests see comes from the KVOExtI
// base class, and the macros below attach each adapter to its element types.
class GPTestMesh : public KVOExtIMeshGraphicProperties {
  KVO_DECLARE_CLASS
};
class GPTestEdge : public KVOExtIEdgeGraphicProperties {
  KVO_DECLARE_CLASS
};
class GPTestLineic : public KVOExtILineicGraphicProperties {
  KVO_DECLARE_CLASS
};
class GPTestPoint : public KVOExtIPointGraphicProperties {
  KVO_DECLARE_CLASS
};
// A code extension: a new instance behind every request.
class GPTestSurf : public KVOExtISurfacicGraphicProperties {
  KVO_DECLARE_CLASS
 public:
  // Construction and destruction keep a count of live adapters, so a test can prove that the one
  // it used is gone before it reads the values again.
  GPTestSurf() { ++instances; }
  ~GPTestSurf() override { --instances; }
  static inline int instances = 0;
};
}  // namespace

// Mesh and edge are attached to both element types, the other adapters to GPTestElement alone. A
// GPTestBare object therefore takes mesh values but has no vis properties to migrate them to.
KVO_IMPLEMENT_EXTENSION(GPTestMesh, DataExtension, KVOExtIMeshGraphicProperties, "GPTestElement",
                        "GPTestBare")
KVO_TIE_CHAINED(KVOIMeshGraphicProperties, GPTestMesh)
KVO_IMPLEMENT_EXTENSION(GPTestEdge, DataExtension, KVOExtIEdgeGraphicProperties, "GPTestElement",
                        "GPTestBare")
KVO_TIE_CHAINED(KVOIEdgeGraphicProperties, GPTestEdge)
KVO_IMPLEMENT_EXTENSION(GPTestLineic, DataExtension, KVOExtILineicGraphicProperties, "GPTestElement")
KVO_TIE_CHAINED(KVOILineicGraphicProperties, GPTestLineic)
KVO_IMPLEMENT_EXTENSION(GPTestPoint, DataExtension, KVOExtIPointGraphicProperties, "GPTestElement")
KVO_TIE_CHAINED(KVOIPointGraphicProperties, GPTestPoint)
KVO_IMPLEMENT_EXTENSION(GPTestSurf, CodeExtension, KVOExtISurfacicGraphicProperties, "GPTestElement")
KVO_TIE(KVOISurfacicGraphicProperties, GPTestSurf)

namespace {
using Element = KVOClassHandle<KVOObject>;
Element NewElement(const char* type = "GPTestElement") {
  return Element(new KVOObject(type));
}

// The field set holds the answer of GetColor, 0 for a colour never given and 1 for one that was.
// The defaulted comparison covers it and the three channels together, so a right colour with a
// wrong flag still fails.
struct Color {
  int set;
  unsigned r, g, b;
  bool operator==(const Color&) const = default;
};
template <class I>
Color ColorOf(I* gp) {
  // The channels start at zero, so a standard colour seen in the result was written by GetColor
  // even though it answered 0.
  Color c{0, 0, 0, 0};
  c.set = gp->GetColor(c.r, c.g, c.b);
  return c;
}
}  // namespace

TEST(KVOGraphicProperties, UnsetValuesReadAsTheStandardAndSetOnesAsGiven) {
  Element e = NewElement();
  KVOIMeshGraphicProperties_var mesh(e.get());
  KVOIEdgeGraphicProperties_var edge(e.get());
  KVOILineicGraphicProperties_var line(e.get());
  KVOIPointGraphicProperties_var point(e.get());
  ASSERT_TRUE(mesh && edge && line && point);

  // An unset colour answers 0 and still fills in 210, 210, 255, so callers must look at the answer
  // to tell a standard colour from a chosen one.
  EXPECT_EQ((Color{0, 210, 210, 255}), ColorOf(mesh.get()));
  EXPECT_EQ(255u, mesh->GetOpacity());
  EXPECT_EQ(1u, edge->GetThickness());
  EXPECT_EQ(1u, line->GetLineType());
  EXPECT_EQ(1u, point->GetPointType());
  // Show mode starts at 0 and pick mode at 1. The writes below use the opposite value for each, so
  // a setter that did nothing would be noticed.
  EXPECT_EQ(0, edge->GetShowMode());
  EXPECT_EQ(1, point->GetPickMode());

  EXPECT_EQ(S_OK, mesh->SetColor(10, 20, 30));
  EXPECT_EQ(S_OK, mesh->SetOpacity(128));
  EXPECT_EQ(S_OK, edge->SetThickness(4));
  EXPECT_EQ(S_OK, line->SetLineType(3));
  EXPECT_EQ(S_OK, point->SetPointType(6));
  EXPECT_EQ(S_OK, edge->SetShowMode(1));
  EXPECT_EQ(S_OK, point->SetPickMode(0));
  EXPECT_EQ((Color{1, 10, 20, 30}), ColorOf(mesh.get()));
  EXPECT_EQ(128u, mesh->GetOpacity());
  EXPECT_EQ(4u, edge->GetThickness());
  EXPECT_EQ(3u, line->GetLineType());
  EXPECT_EQ(6u, point->GetPointType());
  EXPECT_EQ(1, edge->GetShowMode());
  EXPECT_EQ(0, point->GetPickMode());
}

TEST(KVOGraphicProperties, EachGeometryKeepsItsOwnValues) {
  Element e = NewElement();
  KVOIMeshGraphicProperties_var mesh(e.get());
  KVOIEdgeGraphicProperties_var edge(e.get());
  KVOILineicGraphicProperties_var line(e.get());
  ASSERT_TRUE(mesh && edge && line);
  // Each write goes through a different adapter, and the checks read the same property through
  // another one. Show mode is 1 on the mesh and must still be 0 on the edge, and the line's
  // thickness of 7 must leave the edge at 1.
  mesh->SetShowMode(1);
  edge->SetColor(1, 2, 3);
  line->SetThickness(7);

  EXPECT_EQ(0, edge->GetShowMode());
  EXPECT_EQ(0, ColorOf(mesh.get()).set);
  EXPECT_EQ(0, ColorOf(line.get()).set);
  EXPECT_EQ(1u, edge->GetThickness());
  // Nor does one element see another's.
  Element other = NewElement();
  KVOIMeshGraphicProperties_var otherMesh(other.get());
  EXPECT_EQ(0, otherMesh->GetShowMode());
}

TEST(KVOGraphicProperties, SurfacicValuesOutliveTheCodeExtensionThatSetThem) {
  Element e = NewElement();
  {
    // The inner block ends the life of this handle, and with it the adapter, before the count is
    // checked.
    KVOISurfacicGraphicProperties_var surf(e.get());
    ASSERT_TRUE(!!surf);
    EXPECT_EQ(0, surf->GetVisualizationMode());
    surf->SetVisualizationMode(2);
    surf->SetIsoparsNumberInU(5);
    surf->SetIsoparsNumberInV(9);
  }
  // No adapter is left at this point, so the values read next cannot have been kept in one; they
  // have to be stored with the element.
  EXPECT_EQ(0, GPTestSurf::instances);
  KVOISurfacicGraphicProperties_var again(e.get());
  ASSERT_TRUE(!!again);
  EXPECT_EQ(2, again->GetVisualizationMode());
  EXPECT_EQ(5, again->GetIsoparsNumberInU());
  EXPECT_EQ(9, again->GetIsoparsNumberInV());

  Element target = NewElement();
  KVOISurfacicGraphicProperties_var copy(target.get());
  // The copy goes from one element to another through two separate adapters. Mode 2 and count 9 on
  // the target show that stored values were carried over, not a link to the source.
  EXPECT_EQ(S_OK, copy->SetValue(again.get()));
  EXPECT_EQ(2, copy->GetVisualizationMode());
  EXPECT_EQ(9, copy->GetIsoparsNumberInV());
  EXPECT_EQ(E_INVALIDARG, copy->SetValue(nullptr));
}

TEST(KVOGraphicProperties, SetValueCopiesEveryValueIncludingAnUnsetColour) {
  Element from = NewElement(), to = NewElement();
  KVOIEdgeGraphicProperties_var source(from.get()), target(to.get());
  source->SetThickness(3);
  source->SetLineType(2);
  source->SetShowMode(1);
  source->SetPickMode(0);
  // The target gets a colour that the source lacks. Copying must clear it, so the flag goes from 1
  // back to 0; a copy that skipped unset values would leave 9, 9, 9 behind.
  target->SetColor(9, 9, 9);

  EXPECT_EQ(S_OK, target->SetValue(source.get()));
  EXPECT_EQ(0, ColorOf(target.get()).set);
  EXPECT_EQ(3u, target->GetThickness());
  EXPECT_EQ(2u, target->GetLineType());
  EXPECT_EQ(1, target->GetShowMode());
  EXPECT_EQ(0, target->GetPickMode());
  EXPECT_EQ(E_INVALIDARG, target->SetValue(nullptr));

  // From itself: nothing changes.
  EXPECT_EQ(S_OK, target->SetValue(target.get()));
  // Copying onto itself must not reset the target before reading it, or the thickness would fall
  // from 3 back to the standard 1.
  EXPECT_EQ(3u, target->GetThickness());

  // The mesh values of the same two elements cover the opposite case, a colour that is set at the
  // source and unset at the target.
  KVOIMeshGraphicProperties_var meshFrom(from.get()), meshTo(to.get());
  meshFrom->SetColor(40, 50, 60);
  meshFrom->SetOpacity(77);
  EXPECT_EQ(S_OK, meshTo->SetValue(meshFrom.get()));
  EXPECT_EQ((Color{1, 40, 50, 60}), ColorOf(meshTo.get()));
  EXPECT_EQ(77u, meshTo->GetOpacity());
}

TEST(KVOGraphicProperties, MigrationCopiesWhatIsSetIntoTheVisPropertiesOfItsGeometry) {
  Element e = NewElement();
  KVOIMeshGraphicProperties_var mesh(e.get());
  KVOIPointGraphicProperties_var point(e.get());
  KVOIVisProperties_var vis(e.get());
  ASSERT_TRUE(mesh && point && vis);
  mesh->SetColor(1, 2, 3);
  point->SetPointType(4);

  // Each adapter migrates just its own geometry: the mesh colour lands under KVOVPMesh, the point
  // type under KVOVPPoint.
  EXPECT_EQ(S_OK, mesh->MigrateToVisProperties(0));
  EXPECT_EQ(S_OK, point->MigrateToVisProperties(0));
  KVOVisPropertiesValues read;
  EXPECT_EQ(S_OK, vis->GetPropertiesAtt(read, KVOVPColor, KVOVPMesh, 0, 0));
  unsigned r = 0, g = 0, b = 0;
  ASSERT_EQ(S_OK, read.GetColor(r, g, b));
  EXPECT_EQ(1u, r);
  EXPECT_EQ(2u, g);
  EXPECT_EQ(3u, b);
  int symbol = 0;
  // A point type becomes a symbol on the vis side with its number unchanged, so 4 is read back as
  // 4.
  EXPECT_EQ(S_OK, vis->GetPropertiesAtt(read, KVOVPSymbol, KVOVPPoint, 0, 0));
  ASSERT_EQ(S_OK, read.GetSymbol(symbol));
  EXPECT_EQ(4, symbol);
  // What was not set stays unset on the vis properties.
  EXPECT_EQ(E_FAIL, vis->IsPropertyDefined(KVOVPMesh, KVOVPOpacity));
  // The colour was given to the mesh, so the points must not have received it.
  EXPECT_EQ(E_FAIL, vis->IsPropertyDefined(KVOVPPoint, KVOVPColor));

  Element bare = NewElement("GPTestBare");
  KVOIMeshGraphicProperties_var bareMesh(bare.get());
  ASSERT_TRUE(!!bareMesh);
  bareMesh->SetColor(1, 1, 1);
  // Setting the colour worked because the mesh adapter is there; migration fails because this
  // element has no vis properties to receive it.
  EXPECT_EQ(E_FAIL, bareMesh->MigrateToVisProperties(0));
}
