// The bodies and root sets of a part.
#include <gtest/gtest.h>

#include "KVOGofSetServices.h"
#include "KVOIDruGeometricalSet.h"
#include "KVOIDruOrderedGeometricalSet.h"
#include "KVOIPrtManagement.h"
#include "KVOIPrtPart.h"
#include "KVOPartBuilder.h"

namespace {
KVOBaseUnknown* U(KVOSpecFeature* f) {
  return static_cast<KVOISpecObject*>(f);
}
}  // namespace

TEST(KVOGofSetServices, TheRootSetIsTheBodyOrSetThePartHoldsAboveTheElement) {
  KVOPartBuilder b;
  KVOSpecFeature* operated = b.Body("Body.2");
  KVOSpecFeature* pad = b.Pad(operated, "Pad.2", b.Sketch(operated, "Sketch.2"));
  b.Boolean(b.MainBody(), "Add", "Add.1", operated);
  KVOSpecFeature* set = b.Set("Geometrical Set.1", false);
  KVOSpecFeature* inner = b.Set("Inner", true, set);
  KVOSpecFeature* point = b.Point(inner, "Point.1", 0, 0, 0);
  KVOSpecFeature* parameter = b.Parameter("Length1", 1);
  struct Case {
    KVOSpecFeature* element;
    KVOSpecFeature* root;
  };
  const Case cases[] = {{pad, b.MainBody()}, {point, set}, {set, set}, {parameter, nullptr}};
  for (const Case& c : cases) {
    KVOISpecObject_var root;
    EXPECT_EQ(c.root ? S_OK : E_FAIL, KVOGofSetServices::GetRootSet(U(c.element), root))
        << c.element->GetAlias().str();
    EXPECT_EQ(c.root ? U(c.root) : nullptr, static_cast<KVOBaseUnknown*>(root.get()))
        << c.element->GetAlias().str();
  }
}

TEST(KVOIPrtManagement, OnlyABodyOfThePartItselfBecomesItsMainBody) {
  KVOPartBuilder b;
  KVOSpecFeature* body = b.Body("Body.2");
  KVOSpecFeature* inner = b.Body("Body.3");
  b.Boolean(body, "Add", "Add.1", inner);
  KVOIPrtManagement_var management(U(b.Part()));
  KVOIPrtPart_var part(U(b.Part()));
  EXPECT_EQ(E_INVALIDARG, management->SetMainBody(inner));
  EXPECT_EQ(E_INVALIDARG, management->SetMainBody(b.Set("GS", false)));
  EXPECT_EQ(E_INVALIDARG, management->SetMainBody(nullptr));
  EXPECT_EQ(U(b.MainBody()), static_cast<KVOBaseUnknown*>(part->GetMainBody().get()));
  EXPECT_EQ(S_OK, management->SetMainBody(body));
  EXPECT_EQ(U(body), static_cast<KVOBaseUnknown*>(part->GetMainBody().get()));
  EXPECT_FALSE(part->GetIsolatedExternalReferenceBody());
}

TEST(KVOIDruGeometricalSet, ASetAnswersAsItKeepsOrderOrNot) {
  KVOPartBuilder b;
  KVOSpecFeature* unordered = b.Set("Geometrical Set.1", false);
  KVOSpecFeature* ordered = b.Set("Ordered.1", true);
  EXPECT_TRUE(KVOIDruGeometricalSet_var(U(unordered)));
  EXPECT_FALSE(KVOIDruOrderedGeometricalSet_var(U(unordered)));
  EXPECT_TRUE(KVOIDruOrderedGeometricalSet_var(U(ordered)));
  EXPECT_FALSE(KVOIDruGeometricalSet_var(U(ordered)));
  EXPECT_FALSE(KVOIDruGeometricalSet_var(U(b.MainBody())));
}
