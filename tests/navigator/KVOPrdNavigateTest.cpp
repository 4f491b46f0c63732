// A product in the specification tree: its part number, and its children in model order.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "KVOINavigateObject.h"
#include "KVOPartBuilder.h"
#include "KVOSpecContainer.h"

namespace {
KVOBaseUnknown* U(KVOSpecFeature* f) {
  return static_cast<KVOISpecObject*>(f);
}
}  // namespace

TEST(KVOPrdNavigate, AProductShowsItsPartNumberAndItsChildrenInModelOrder) {
  KVOPartBuilder b;
  KVOSpecContainer* c = b.Document()->GetSpecContainerImpl();
  KVOSpecFeature* top = c->CreateFeature("Product", "Assembly");
  c->AddRoot(top);
  KVOSpecFeature* leaf = c->CreateFeature("Product", "Bracket");
  top->AddChild(leaf, 0);
  leaf->SetFeatureAttr("ShapeRep", b.Part());
  top->AddChild(c->CreateFeature("PrdPublicContainer", "Publications"), 0);
  top->AddChild(c->CreateFeature("Connector", "Connector.1"), 1);

  KVOINavigateObject_var navigate(U(top));
  ASSERT_TRUE(!!navigate);
  std::unique_ptr<KVOListValKVOUnicodeString> texts(navigate->GetIdentificators());
  ASSERT_TRUE(texts);
  ASSERT_EQ(1, texts->Size());
  EXPECT_EQ("Assembly", (*texts)[1].str());
  std::unique_ptr<KVOListValKVOBaseUnknown_var> children(navigate->GetChildren());
  ASSERT_TRUE(children);
  std::string names;
  for (int i = 1; i <= children->Size(); ++i)
    names += (i > 1 ? " " : "") + KVOSpecFeature::From((*children)[i].get())->GetAlias().str();
  EXPECT_EQ("Connector.1 Bracket Publications", names);

  // A product without children is a leaf; the part it shows is not its child.
  EXPECT_EQ(nullptr, KVOINavigateObject_var(U(leaf))->GetChildren());
  // The part keeps a navigation of its own (the program's, once loaded), never the product's.
  KVOINavigateObject_var part(U(b.Part()));
  EXPECT_TRUE(!part || std::string(part->GetImpl(1)->IsA()) != "KVOPrdNavigateExt");
}
