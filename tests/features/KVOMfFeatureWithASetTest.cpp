// 3D geometry that keeps a set of its own.
#include <gtest/gtest.h>

#include "KVOIDruGeometricalFeatureWithASet.h"
#include "KVOPartBuilder.h"

namespace {
KVOBaseUnknown* U(KVOSpecFeature* f) {
  return static_cast<KVOISpecObject*>(f);
}
}  // namespace

TEST(KVOIDruGeometricalFeatureWithASet, GeometryThatHoldsASetGivesItAndOtherGeometryAnswersNot) {
  KVOPartBuilder b;
  KVOSpecFeature* set = b.Set("Geometrical Set.1", false);
  KVOSpecFeature* curve = b.Add(set, "HYXCurvePar", "Parallel.1");
  KVOSpecFeature* own = b.Set("Inputs", false, curve);
  KVOSpecFeature* point = b.Point(set, "Point.1", 0, 0, 0);
  KVOIDruGeometricalFeatureWithASet_var withSet(U(curve));
  ASSERT_TRUE(withSet);
  KVOISpecObject_var given;
  EXPECT_EQ(S_OK, withSet->GetSet(given));
  EXPECT_EQ(U(own), static_cast<KVOBaseUnknown*>(given.get()));
  // The set it stands in is not its own.
  EXPECT_FALSE(KVOIDruGeometricalFeatureWithASet_var(U(point)));
  EXPECT_FALSE(KVOIDruGeometricalFeatureWithASet_var(U(set)));
}
