// The type of a constraint with the resource catalog of its icon, what it constrains, whether it is 2D
// wireframe geometry, and connectors with their targets.
#include <gtest/gtest.h>

#include <string>

#include "KVOI2DWFGeometry.h"
#include "KVOIConnector.h"
#include "KVOICstElement.h"
#include "KVOICstInternal.h"
#include "KVOIUsrCstType.h"
#include "KVOPartBuilder.h"
#include "KVORscCatalog.h"
#include "KVOSpecContainer.h"

namespace {
// Going through KVOISpecObject gives a feature one KVOBaseUnknown address, which the handles below
// are built from.
KVOBaseUnknown* U(KVOSpecFeature* f) {
  return static_cast<KVOISpecObject*>(f);
}
}  // namespace

TEST(KVOIUsrCstType, AConstraintsTypeNamesTheCatalogOfItsIcon) {
  KVOPartBuilder b;
  KVOSpecFeature* sketch = b.Sketch(b.MainBody(), "Sketch.1");
  // Each row ties the dimension flag given to the builder to the catalog and icon expected from
  // it. With true, the type must name KVOCstDimensionConstraint, and the "IconName" entry of that
  // catalog must read I_DimensionConstraint.
  struct Case {
    bool dimension;
    const char* catalog;
    const char* icon;
  };
  for (const Case& c : {Case{true, "KVOCstDimensionConstraint", "I_DimensionConstraint"},
                        Case{false, "KVOCstConstraintPRT", "I_Constraint"}}) {
    // The sketch is both the owner and the first constrained element, and there is no second one.
    // That is why element 1, counted from one, is the sketch itself.
    KVOSpecFeature* constraint = b.Constraint(sketch, "Constraint", sketch, nullptr, c.dimension);
    KVOICstInternal_var internal(U(constraint));
    ASSERT_TRUE(!!internal);
    KVOBaseUnknown_var element, type;
    EXPECT_EQ(S_OK, internal->GetConstrainedElement(element, 1));
    EXPECT_TRUE(element == KVOBaseUnknown_var(U(sketch)));
    ASSERT_EQ(S_OK, internal->GetCstType(type));
    KVOIUsrCstType_var userType(type);
    ASSERT_TRUE(!!userType);
    EXPECT_EQ(c.catalog, userType->GetResourceCatalogName().str());
    // The name the type returns goes straight into the resource lookup, so this fails if either
    // the name or the catalog's own entry is wrong.
    EXPECT_EQ(
        c.icon,
        KVORscCatalog::BuildResource(userType->GetResourceCatalogName().CastToCharPtr(), "IconName").str());
  }
  // A parameter answers the internal lookup but has no constraint type.
  KVOBaseUnknown_var type(U(sketch));
  // The handle holds the sketch beforehand, so finding it empty afterwards shows that a failing
  // call clears its output and does not leave an old value there.
  EXPECT_EQ(E_FAIL, KVOICstInternal_var(U(b.Parameter("Length.1", 5.0)))->GetCstType(type));
  EXPECT_FALSE(type);
}

TEST(KVOIConnector, AConnectorGivesItsTargetAndItsType) {
  KVOPartBuilder b;
  KVOSpecFeature* connector = b.Document()->GetSpecContainerImpl()->CreateFeature("Connector", "Connector.1");
  KVOIConnector_var c(U(connector));
  ASSERT_TRUE(!!c);
  // Filled with the connector itself so that the failing GetTarget can be seen to empty it.
  KVOBaseUnknown_var target(U(connector));
  EXPECT_EQ(E_FAIL, c->GetTarget(target));
  EXPECT_FALSE(target);
  EXPECT_EQ("", c->GetConnectorType().str());
  // The type and the target are plain attributes of the feature. The handle taken before they were
  // set must see them, so its answers are read at the time of the call.
  connector->SetStringAttr("Type", "ElectricalConnector");
  connector->SetFeatureAttr("Target", b.MainBody());
  EXPECT_EQ(S_OK, c->GetTarget(target));
  EXPECT_TRUE(target == KVOBaseUnknown_var(U(b.MainBody())));
  EXPECT_EQ("ElectricalConnector", c->GetConnectorType().str());
}

// The rows separate three answers that could be confused: whether the constraint is a dimension,
// how many elements it has, and whether it is wireframe geometry, which follows the owner of the
// constraint and not its elements.
TEST(KVOICstElement, AConstraintTellsWhatItConstrainsAndASketchsConstraintIsWireframe) {
  KVOPartBuilder b;
  KVOSpecFeature* sketch = b.Sketch(b.MainBody(), "Sketch.1");
  KVOSpecFeature* set = b.Set("Geometrical Set.1", false);
  KVOSpecFeature* p1 = b.Point(set, "Point.1", 0, 0, 0);
  KVOSpecFeature* p2 = b.Point(set, "Point.2", 1, 0, 0);
  struct Case {
    KVOSpecFeature* constraint;
    int dimension, count;
    bool wireframe;
  };
  // The count is the number of elements given that are not null: 1, 2, 2 and 0. Coincidence.1 is
  // wireframe although one of its elements is a point of a set, because the sketch owns it;
  // Distance.1 joins two points but belongs to the set, so it is not.
  const Case cases[] = {
      {b.Constraint(sketch, "Length.1", sketch), 1, 1, true},
      {b.Constraint(sketch, "Coincidence.1", sketch, p1, false), 0, 2, true},
      {b.Constraint(set, "Distance.1", p1, p2), 1, 2, false},
      {b.Constraint(set, "Fix.1", nullptr, nullptr, false), 0, 0, false},
  };
  for (const Case& c : cases) {
    const std::string name = c.constraint->GetAlias().str();
    KVOICstElement_var element(U(c.constraint));
    ASSERT_TRUE(!!element) << name;
    EXPECT_EQ(c.dimension, element->IsDimension()) << name;
    EXPECT_EQ(c.count, element->GetElementCount()) << name;
    EXPECT_EQ(c.wireframe, !!KVOI2DWFGeometry_var(U(c.constraint))) << name;
  }
  KVOListValKVOBaseUnknown_var elements;
  // Index 2 is Distance.1, the row with two points. The table must keep its order for this to
  // hold.
  KVOICstElement_var distance(U(cases[2].constraint));
  EXPECT_EQ(S_OK, distance->ListElements(elements));
  ASSERT_EQ(2, elements.Size());
  // These lists count from one, so the second element is p2, in the order the builder was given
  // them.
  EXPECT_EQ(p2, KVOSpecFeature::From(elements[2].get()));
  // An element that goes leaves the constraint fewer.
  p1->remove(0);
  // The same handle is asked again after the point is removed: two elements less p1 leaves one, so
  // the count is not kept from the earlier call.
  EXPECT_EQ(1, distance->GetElementCount());

  // A feature added under the sketch counts as wireframe, while a point in a set and the sketch
  // itself do not.
  EXPECT_TRUE(KVOI2DWFGeometry_var(U(b.Add(sketch, "SketchOutput", "Output.1"))));
  EXPECT_FALSE(KVOI2DWFGeometry_var(U(p2)));
  EXPECT_FALSE(KVOI2DWFGeometry_var(U(sketch)));
}
