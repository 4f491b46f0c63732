// The type of a constraint with the resource catalog of its icon, and connectors with their targets.
#include <gtest/gtest.h>

#include "KVOIConnector.h"
#include "KVOICstInternal.h"
#include "KVOIUsrCstType.h"
#include "KVOPartBuilder.h"
#include "KVORscCatalog.h"
#include "KVOSpecContainer.h"

namespace {
KVOBaseUnknown* U(KVOSpecFeature* f) {
  return static_cast<KVOISpecObject*>(f);
}
}  // namespace

TEST(KVOIUsrCstType, AConstraintsTypeNamesTheCatalogOfItsIcon) {
  KVOPartBuilder b;
  KVOSpecFeature* sketch = b.Sketch(b.MainBody(), "Sketch.1");
  struct Case {
    bool dimension;
    const char* catalog;
    const char* icon;
  };
  for (const Case& c : {Case{true, "KVOCstDimensionConstraint", "I_DimensionConstraint"},
                        Case{false, "KVOCstConstraintPRT", "I_Constraint"}}) {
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
    EXPECT_EQ(
        c.icon,
        KVORscCatalog::BuildResource(userType->GetResourceCatalogName().CastToCharPtr(), "IconName").str());
  }
  // A parameter answers the internal lookup but has no constraint type.
  KVOBaseUnknown_var type(U(sketch));
  EXPECT_EQ(E_FAIL, KVOICstInternal_var(U(b.Parameter("Length.1", 5.0)))->GetCstType(type));
  EXPECT_FALSE(type);
}

TEST(KVOIConnector, AConnectorGivesItsTargetAndItsType) {
  KVOPartBuilder b;
  KVOSpecFeature* connector = b.Document()->GetSpecContainerImpl()->CreateFeature("Connector", "Connector.1");
  KVOIConnector_var c(U(connector));
  ASSERT_TRUE(!!c);
  KVOBaseUnknown_var target(U(connector));
  EXPECT_EQ(E_FAIL, c->GetTarget(target));
  EXPECT_FALSE(target);
  EXPECT_EQ("", c->GetConnectorType().str());
  connector->SetStringAttr("Type", "ElectricalConnector");
  connector->SetFeatureAttr("Target", b.MainBody());
  EXPECT_EQ(S_OK, c->GetTarget(target));
  EXPECT_TRUE(target == KVOBaseUnknown_var(U(b.MainBody())));
  EXPECT_EQ("ElectricalConnector", c->GetConnectorType().str());
}
