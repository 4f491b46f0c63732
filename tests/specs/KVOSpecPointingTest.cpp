// The features that point to a feature through one attribute, whichever feature holds the key.
#include <gtest/gtest.h>

#include <memory>

#include "KVOICkeParm.h"
#include "KVOISpecAttrAccess.h"
#include "KVOMmSpecRelations.h"
#include "KVOPartBuilder.h"

namespace {
// Going by way of KVOISpecObject gives every query below the same base pointer for a feature.
KVOBaseUnknown* U(KVOSpecFeature* f) {
  return static_cast<KVOISpecObject*>(f);
}
}  // namespace

TEST(KVOMmSpecRelations, PointingElementsThroughAKeyAreThoseOfThatAttributeOnly) {
  KVOPartBuilder b;
  KVOSpecFeature* sketch = b.Sketch(b.MainBody(), "Sketch.1");
  KVOSpecFeature* pad = b.Pad(b.MainBody(), "Pad.1", sketch);
  KVOSpecFeature* pocket = b.Pocket(b.MainBody(), "Pocket.1", sketch);
  KVOSpecFeature* fillet = b.Add(b.MainBody(), "Fillet", "Fillet.1");
  fillet->SetFeatureAttr("MainInput", pad);  // a second feature pointing to the pad through the same name
  KVOISpecAttrKey_var mainInput;
  // Attach takes over the reference GetAttrKey returns, so mainInput releases it when the test
  // ends. The key is taken from the pocket, yet the queries below must find the fillet's link with
  // it too.
  mainInput.Attach(KVOISpecAttrAccess_var(U(pocket))->GetAttrKey("MainInput"));
  ASSERT_TRUE(mainInput);

  struct Case {
    const char* name;
    KVOSpecFeature* object;
    const IID* iid;
    int count;
  };
  // The pad is the MainInput of the pocket and of the fillet, hence 2. The pad and the pocket use
  // the sketch as well, but not through MainInput, hence 0.
  const Case cases[] = {
      {"both users of the pad, whoever holds the key", pad, &IID_KVOISpecObject, 2},
      {"the sketch is a profile, no main input", sketch, &IID_KVOISpecObject, 0},
      {"no user answers the interface", pad, &IID_KVOICkeParm, 0},
  };
  for (const Case& c : cases) {
    // The caller owns the list that comes back, so unique_ptr deletes it on each turn.
    std::unique_ptr<KVOListValKVOBaseUnknown_var> pointing(
        KVOMmSpecRelations::GetPointingElements(U(c.object), *c.iid, mainInput.get()));
    // A search that finds nothing still answers a list, of size 0; null is kept for the refused
    // queries below.
    ASSERT_TRUE(pointing) << c.name;
    EXPECT_EQ(c.count, pointing->Size()) << c.name;
  }
  // No list at all comes back without a key, or for an object that is not a feature, such as the
  // document.
  EXPECT_EQ(nullptr, KVOMmSpecRelations::GetPointingElements(U(pad), IID_KVOISpecObject, nullptr));
  EXPECT_EQ(nullptr,
            KVOMmSpecRelations::GetPointingElements(b.Document(), IID_KVOISpecObject, mainInput.get()));
  // Every link type sees the attributes, the only links between features.
  std::unique_ptr<KVOListValKVOBaseUnknown_var> all(
      KVOMmSpecRelations::GetPointingElements(U(sketch), IID_KVOISpecObject, KVOMmAllLinks));
  std::unique_ptr<KVOListValKVOBaseUnknown_var> byAttribute(
      KVOMmSpecRelations::GetPointingElements(U(sketch), IID_KVOISpecObject, KVOMmAttributeLink));
  ASSERT_TRUE(all && byAttribute);
  // At least the pad and the pocket, both built on the sketch.
  EXPECT_GE(all->Size(), 2);
  EXPECT_EQ(byAttribute->Size(), all->Size());
}
