// The polarity of bodies and of their solids.
#include <gtest/gtest.h>

#include "KVOIShapeFeatureProperties.h"
#include "KVOPartBuilder.h"

namespace {
// Checks that a shape feature reports the polarity of its body, first as it stands by default and
// then after the body's attribute is changed, with the main body as the untouched control.
KVOBaseUnknown* U(KVOSpecFeature* f) {
  return static_cast<KVOISpecObject*>(f);
}
}  // namespace

TEST(KVOMfBodyProperties, ABodyThatRemovesMaterialSaysSoAndItsSolidAsWell) {
  KVOPartBuilder b;
  KVOSpecFeature* body = b.Body("Body.2");
  KVOSpecFeature* solid = b.Add(body, "Solid", "Solid.1");
  KVOString polarity("kept");
  for (KVOSpecFeature* f : {body, solid}) {
    KVOIShapeFeatureProperties_var properties(U(f));
    ASSERT_TRUE(!!properties);
    EXPECT_EQ(0, properties->HasInputResult());
    EXPECT_EQ(S_OK, properties->GetPolarity(polarity));
    EXPECT_FALSE(polarity == KVOString(PrtRemove));
  }
  // The attribute is set on the body alone, so the solid can only report PrtRemove by way of the
  // body that holds it.
  body->SetStringAttr("Polarity", PrtRemove);
  for (KVOSpecFeature* f : {body, solid}) {
    EXPECT_EQ(S_OK, KVOIShapeFeatureProperties_var(U(f))->GetPolarity(polarity));
    EXPECT_EQ(KVOString(PrtRemove), polarity) << f->GetAlias().str();
  }
  EXPECT_EQ(S_OK, KVOIShapeFeatureProperties_var(U(b.MainBody()))->GetPolarity(polarity));
  EXPECT_FALSE(polarity == KVOString(PrtRemove));
}
