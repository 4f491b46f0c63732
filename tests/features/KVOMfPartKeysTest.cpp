// The keys of a part's and a feature's attributes, and what B-Rep objects stand for.
#include <gtest/gtest.h>

#include "KVOBRepDecode.h"
#include "KVOBody.h"
#include "KVOIContainer.h"
#include "KVOIGeometricalElement.h"
#include "KVOIObjectToContainer.h"
#include "KVOISpecAttrAccess.h"
#include "KVOKeySetOstrel.h"
#include "KVOPartBuilder.h"
#include "KVOSpecContainer.h"

namespace {
KVOBaseUnknown* U(KVOSpecFeature* f) {
  return static_cast<KVOISpecObject*>(f);
}
}  // namespace

// Each key is asked for twice on the same part, before and after the attribute is given. The first
// answer must be empty: asking for a key does not create the attribute.
TEST(KVOKeySetOstrel, AKeyNamesTheAttributeOnceTheObjectHasIt) {
  struct Case {
    const char* name;
    // The key functions share one signature, so a plain function pointer can hold each of them.
    KVOISpecAttrKey_var (*key)(KVOISpecAttrAccess*);
    // Gives the part the attribute in question. The lambdas capture nothing, which is what lets
    // them convert to this pointer type.
    void (*give)(KVOPartBuilder&);
  };
  const Case cases[] = {
      {"CurrentFeature", &KVOKeySetOstrel::GetKeyMechanicalPartCurrentFeature,
       [](KVOPartBuilder& b) { b.SetCurrent(b.MainBody()); }},
      {"ReferencePlanes", &KVOKeySetOstrel::GetKeyMechanicalPart_ReferencePlanes,
       [](KVOPartBuilder& b) { b.ReferencePlanes(); }},
      {"VisuOnOff", &KVOKeySetOstrel::GetKeyMechanicalToolVisuOnOff,
       [](KVOPartBuilder& b) { b.Part()->SetIntegerAttr("VisuOnOff", 1); }},
      {"_FtrList", &KVOKeySetOstrel::GetKeyMechanicalFeature_FtrList,
       [](KVOPartBuilder& b) { b.Part()->AppendFeatureAttr("_FtrList", b.MainBody()); }},
  };
  for (const Case& c : cases) {
    // A new part for each case, so that an attribute given in one cannot make the first check of
    // the next fail.
    KVOPartBuilder b;
    KVOISpecAttrAccess_var part(U(b.Part()));
    EXPECT_FALSE(c.key(part.get())) << c.name;
    c.give(b);
    // Asked again because the earlier empty answer does not change by itself once the attribute
    // exists.
    KVOISpecAttrKey_var key = c.key(part.get());
    ASSERT_TRUE(key) << c.name;
    EXPECT_STREQ(c.name, key->GetName());
  }
  EXPECT_FALSE(KVOKeySetOstrel::GetKeyMechanicalPartCurrentFeature(nullptr));
}

TEST(KVOIObjectToContainer, AFaceOfAResultStandsForItsDocumentsFeatureContainer) {
  KVOPartBuilder b;
  KVOSpecFeature* pad = b.Pad(b.MainBody(), "Pad.1", b.Sketch(b.MainBody(), "Sketch.1"));
  // Without an updated part there would be no result to take a face from.
  b.Part()->Update();
  KVOBody_var result(pad->GetResult());
  ASSERT_TRUE(result);
  KVOListValKVOBaseUnknown_var faces;
  // Dimension 2 asks for faces; the list counts from 1.
  result->GetAllCells(faces, 2);
  ASSERT_GT(faces.Size(), 0);
  // The temporary geometrical element lives until the end of this statement, long enough for the
  // decoding call.
  KVOIBRepAccess_var face = KVOBRepDecode(faces[1].get(), KVOIGeometricalElement_var(U(pad)).get());
  KVOIObjectToContainer_var toContainer(face.get());
  ASSERT_TRUE(toContainer);
  KVOIContainer_var container;
  container.Attach(toContainer->GetContainer());  // handed over with one reference
  // Both sides are compared as KVOBaseUnknown pointers, so the test is for the same object and not
  // just for an equal container.
  EXPECT_EQ(static_cast<KVOBaseUnknown*>(b.Document()->GetSpecContainerImpl()), container.get());
  // A feature of the part is in that container itself: it stands for none.
  EXPECT_FALSE(KVOIObjectToContainer_var(U(pad)));
}
