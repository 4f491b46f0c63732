// A feature removed from its model while a caller still holds it reports itself null, through its own
// interfaces and through its extensions alike.
#include <gtest/gtest.h>

#include "KVOIMechanicalProperties.h"
#include "KVOPartBuilder.h"

TEST(KVOMfRemovedFeature, ReportsItselfNullThroughEveryInterface) {
  KVOPartBuilder b;
  KVOSpecFeature* pad = b.Pad(b.MainBody(), "Pad.1", b.Sketch(b.MainBody(), "Sketch.1"));
  KVOISpecObject_var spec(static_cast<KVOISpecObject*>(pad));
  KVOIMechanicalProperties_var properties(spec.get());
  ASSERT_FALSE(properties.IsNull());
  EXPECT_EQ(0, spec->IsNull());
  EXPECT_EQ(0, properties->IsNull());
  pad->remove(0);
  EXPECT_EQ(1, spec->IsNull());
  EXPECT_EQ(1, properties->IsNull());
  EXPECT_EQ(0, KVOISpecObject_var(static_cast<KVOISpecObject*>(b.MainBody()))->IsNull());
}
