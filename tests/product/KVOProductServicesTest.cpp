// The products that show a part, and the instances of a product structure that can be shown.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "KVOGofGetProductsFromPart.h"
#include "KVOPartBuilder.h"
#include "KVOPrdInstanceIterator.h"
#include "KVOPrdServicesUI.h"
#include "KVOSpecContainer.h"

namespace {
KVOBaseUnknown* U(KVOSpecFeature* f) {
  return static_cast<KVOISpecObject*>(f);
}

// A root product showing the part, with instances: A (holding A1 and A2) and B.
struct Products {
  KVOPartBuilder b;
  KVOSpecContainer* c = b.Document()->GetSpecContainerImpl();
  KVOSpecFeature* root = Make("Root", nullptr, true);
  KVOSpecFeature* a = Make("A", root, false);
  KVOSpecFeature* a1 = Make("A1", a, true);
  KVOSpecFeature* a2 = Make("A2", a, false);
  KVOSpecFeature* bb = Make("B", root, true);

  KVOSpecFeature* Make(const char* alias, KVOSpecFeature* father, bool showsPart) {
    KVOSpecFeature* p = c->CreateFeature("Product", alias);
    if (father) {
      father->AddChild(p, 0);
    } else {
      c->AddRoot(p);
    }
    if (showsPart) p->SetFeatureAttr("ShapeRep", b.Part());
    return p;
  }
  std::string Walk(KVOSpecFeature* from) {
    std::unique_ptr<KVOPrdInstanceIterator> it(KVOPrdServicesUI::GetAllVisualizableInstances(U(from)));
    if (!it) return "none";
    std::string out;
    KVOBaseUnknown_var instance;
    while (SUCCEEDED(it->Next(instance))) out += KVOSpecFeature::From(instance.get())->GetAlias().str() + ";";
    EXPECT_TRUE(instance.IsNull());
    EXPECT_EQ(E_FAIL, it->Next(instance));  // stays at its end
    return out;
  }
};
}  // namespace

TEST(KVOGofGetProductsFromPart, TheProductsShowingThePartInOrder) {
  Products p;
  std::unique_ptr<KVOListValKVOBaseUnknown_var> products(KVOGofGetProductsFromPart(U(p.b.Part())));
  ASSERT_TRUE(products);
  ASSERT_EQ(3, products->Size());
  EXPECT_EQ(p.root, KVOSpecFeature::From((*products)[1].get()));
  EXPECT_EQ(p.a1, KVOSpecFeature::From((*products)[2].get()));
  EXPECT_EQ(p.bb, KVOSpecFeature::From((*products)[3].get()));

  EXPECT_EQ(nullptr, KVOGofGetProductsFromPart(U(p.b.MainBody())));
  EXPECT_EQ(nullptr, KVOGofGetProductsFromPart(nullptr));
  KVOPartBuilder alone;
  std::unique_ptr<KVOListValKVOBaseUnknown_var> none(KVOGofGetProductsFromPart(U(alone.Part())));
  ASSERT_TRUE(none);
  EXPECT_EQ(0, none->Size());
}

TEST(KVOPrdServicesUI, VisualizableInstancesSkipHiddenAndInactiveBranches) {
  Products p;
  EXPECT_EQ("A;A1;A2;B;", p.Walk(p.root));
  EXPECT_EQ("A1;A2;", p.Walk(p.a));
  EXPECT_EQ("", p.Walk(p.a2));
  p.a->SetShowFlag(1);  // hidden: nothing below it either
  EXPECT_EQ("B;", p.Walk(p.root));
  p.a->SetShowFlag(0);
  p.a2->SetActiveFlag(false);
  EXPECT_EQ("A;A1;B;", p.Walk(p.root));
  EXPECT_EQ("none", p.Walk(p.b.Part()));
}
