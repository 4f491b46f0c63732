// New parts in a product, and what a product says of the product it stands for and of its part number.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "KVOGofGetProductsFromPart.h"
#include "KVOIProduct.h"
#include "KVOMfModel.h"
#include "KVOPartBuilder.h"
#include "KVOSpecContainer.h"
#include "PrdAddNewPart.h"

namespace {
// Null passes through as null, so a test can hand on a missing feature without a check of its own.
KVOBaseUnknown* U(KVOSpecFeature* f) {
  return f ? static_cast<KVOISpecObject*>(f) : nullptr;
}

// An assembly product at the root of a part document's container, showing nothing itself.
struct Assembly {
  // The members are initialised in the order they are declared: c needs b, and Root() uses c.
  // Moving root above either would read a member that is not yet set.
  KVOPartBuilder b;
  KVOSpecContainer* c = b.Document()->GetSpecContainerImpl();
  KVOSpecFeature* root = Root();
  KVOSpecFeature* Root() {
    KVOSpecFeature* p = c->CreateFeature("Product", "Assembly");
    c->AddRoot(p);
    return p;
  }
  // Goes from a product to the part it shows by its shape representation. The handle passed in
  // must answer KVOIProduct, as the result is used without a check.
  KVOSpecFeature* Shown(const KVOBaseUnknown_var& product) {
    KVOBaseUnknown_var rep;
    KVOIProduct_var(product.get())->GetShapeRep(rep, 0);
    return KVOSpecFeature::From(rep.get());
  }
};
}  // namespace

// Follows one new part all round: from the product to its father, to its part, to the part's main
// body, and from the part back to the product. One product showing the part means that the link
// was made once.
TEST(PrdAddNewPart, ANewPartComesUnderTheProductWithItsBodyAndItsNumber) {
  Assembly a;
  KVOBaseUnknown_var made = PrdAddNewPart(U(a.root), nullptr, "Bracket");
  ASSERT_TRUE(made);
  KVOSpecFeature* product = KVOSpecFeature::From(made.get());
  EXPECT_EQ(a.root, product->GetFatherFeature());
  // This property marks a product made together with a part of its own; the instance of a
  // reference further down is expected to lack it.
  EXPECT_EQ(1, product->HasProperty("FromKVOPart"));
  KVOIProduct_var asProduct(made.get());
  EXPECT_EQ("Bracket", asProduct->GetPartNumber().str());
  EXPECT_EQ(made.get(), asProduct->GetReferenceProduct().get());  // it is a reference of its own
  KVOSpecFeature* part = a.Shown(made);
  ASSERT_TRUE(part);
  EXPECT_TRUE(part->IsSubTypeOf("MechanicalPart"));
  EXPECT_EQ("Bracket", part->GetAlias().str());
  ASSERT_TRUE(part->GetFeatureAttr("MainBody"));
  EXPECT_EQ("PartBody", part->GetFeatureAttr("MainBody")->GetAlias().str());
  EXPECT_EQ(part, KVOMfModel::FindPart(part->GetFeatureAttr("MainBody")));
  std::unique_ptr<KVOListValKVOBaseUnknown_var> showing(KVOGofGetProductsFromPart(U(part)));
  ASSERT_EQ(1, showing->Size());
  EXPECT_EQ(made.get(), (*showing)[1].get());
}

TEST(PrdAddNewPart, WithoutANameTheNextFreeNumberIsTaken) {
  Assembly a;
  std::string numbers;
  // Null and an empty name both ask for a number. They take Part1 and Part2, then Part3 is given
  // by name, so the last null has to pass over it and take Part4.
  for (const char* name : {(const char*)nullptr, "", "Part3", (const char*)nullptr}) {
    KVOBaseUnknown_var made = PrdAddNewPart(U(a.root), nullptr, name);
    ASSERT_TRUE(made);
    numbers += KVOIProduct_var(made.get())->GetPartNumber().str() + " ";
  }
  EXPECT_EQ("Part1 Part2 Part3 Part4 ", numbers);
}

TEST(PrdAddNewPart, AnInstanceOfAReferenceShowsItsPartAndMakesNone) {
  Assembly a;
  KVOBaseUnknown_var reference = PrdAddNewPart(U(a.root), nullptr, "Screw");
  // Counted after the reference is made, so the difference at the end is due to the instance
  // alone.
  const size_t before = a.c->Count();
  KVOBaseUnknown_var instance = PrdAddNewPart(U(a.root), reference.get(), "Screw.2");
  ASSERT_TRUE(instance);
  EXPECT_EQ(a.Shown(reference), a.Shown(instance));
  EXPECT_EQ(reference.get(), KVOIProduct_var(instance.get())->GetReferenceProduct().get());
  EXPECT_EQ(0, KVOSpecFeature::From(instance.get())->HasProperty("FromKVOPart"));
  // Just the product itself is added: a part made along with it would bring at least a part and a
  // body and raise the count further.
  EXPECT_EQ(before + 1, a.c->Count());
}

TEST(PrdAddNewPart, WhatIsNoProductGetsNothingAndNothingIsMade) {
  Assembly a;
  // An unchanged count shows that the arguments are checked before anything is created, so a
  // refused call leaves no half-made product behind. This covers a bad father as well as a bad
  // reference.
  const size_t before = a.c->Count();
  EXPECT_FALSE(PrdAddNewPart(nullptr, nullptr, "P"));
  EXPECT_FALSE(PrdAddNewPart(U(a.b.MainBody()), nullptr, "P"));
  EXPECT_FALSE(PrdAddNewPart(U(a.root), U(a.b.MainBody()), "P"));
  EXPECT_EQ(before, a.c->Count());
}

TEST(KVOIProduct, APartNumberIsSetApartFromTheName) {
  Assembly a;
  KVOIProduct_var product(U(a.root));
  // With no number set, the alias answers as the part number. Once a number is set the two go
  // their own ways, and the refused empty number leaves the old one in place.
  EXPECT_EQ("Assembly", product->GetPartNumber().str());
  EXPECT_EQ(S_OK, product->SetPartNumber(KVOString("A-100")));
  EXPECT_EQ("A-100", product->GetPartNumber().str());
  EXPECT_EQ("Assembly", a.root->GetAlias().str());
  EXPECT_EQ(E_INVALIDARG, product->SetPartNumber(KVOString("")));
  EXPECT_EQ("A-100", product->GetPartNumber().str());
}

TEST(PrdAddNewPart, ANumberOrNameAProductUnderItHasAlreadyMakesNothing) {
  Assembly a;
  KVOBaseUnknown_var first = PrdAddNewPart(U(a.root), nullptr, "Bracket");
  ASSERT_TRUE(first);
  // The first product now has the name Bracket and the number B-100, so the loop can check that a
  // new product may match neither of them.
  KVOIProduct_var(first.get())->SetPartNumber(KVOString("B-100"));
  const size_t before = a.c->Count();
  for (const char* taken : {"Bracket", "B-100"})
    EXPECT_FALSE(PrdAddNewPart(U(a.root), nullptr, taken)) << taken;
  EXPECT_FALSE(PrdAddNewPart(U(a.root), first.get(), "B-100")) << "an instance neither";
  EXPECT_EQ(before, a.c->Count());
  // A longer name that begins with a taken one is free, as the whole name is compared.
  EXPECT_TRUE(PrdAddNewPart(U(a.root), nullptr, "Bracket.2"));
}
