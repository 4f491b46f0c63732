// The product of a part document: made once when its product container is readied, found afterwards,
// never made twice, and the product the document and its part answer.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "KVOCallOnExit.h"
#include "KVODocument.h"
#include "KVOGofGetProductsFromPart.h"
#include "KVOIAsmPiecesFactory.h"
#include "KVOIProduct.h"
#include "KVOIProductInSession.h"
#include "KVOISpecAttrAccess.h"
#include "KVOMfModel.h"
#include "KVOPartBuilder.h"
#include "KVOPrdModelAccess.h"
#include "KVOSpecContainer.h"
#include "KVOStorageManager.h"
#include "KVOTestEnvironment.h"
#include "PrdInitContainerForPrdStructure.h"

namespace {
// The overloads for features and containers each go through one named interface, so the same
// object gives the same address each time.
KVOBaseUnknown* U(KVOSpecFeature* f) {
  return f ? static_cast<KVOISpecObject*>(f) : nullptr;
}
KVOBaseUnknown* U(KVOSpecContainer* c) {
  return c ? static_cast<KVOIContainer*>(c) : nullptr;
}

// Takes ownership of the returned list and copies it into a vector in the same order. A null list
// and an empty one both give an empty vector.
std::vector<KVOSpecFeature*> Products(KVOBaseUnknown* of) {
  std::unique_ptr<KVOListValKVOBaseUnknown_var> list(KVOGofGetProductsFromPart(of));
  std::vector<KVOSpecFeature*> products;
  for (int i = 1; list && i <= list->Size(); ++i) products.push_back(KVOSpecFeature::From((*list)[i].get()));
  return products;
}

// A part document before its initialisation, with its part and an empty product container.
struct PartDocument {
  // The order of the members is the order of construction: the document comes first, then the part
  // in its container, then the empty product container. The destructor releases the reference that
  // Create gave.
  KVODocument* doc = New();
  KVOSpecFeature* part = KVOMfModel::CreatePart(doc->GetSpecContainerImpl(), "Part1");
  KVOSpecContainer* products = doc->AddProductContainer();
  ~PartDocument() { doc->Release(); }
  static KVODocument* New() {
    KVODocument* d = nullptr;
    EXPECT_EQ(S_OK, KVODocument::Create("KVOPart", &d));
    return d;
  }
  // Left for the tests to call, so that they can also look at the document before it has a product
  // or make the product by the factory.
  HRESULT Init() { return PrdInitContainerForPrdStructure(U(products)); }
  KVOIAsmPiecesFactory_var Factory() { return KVOIAsmPiecesFactory_var(U(products)); }
};
}  // namespace

TEST(PrdInitContainerForPrdStructure, ANewPartDocumentGetsItsProductOnce) {
  PartDocument d;
  ASSERT_EQ(S_OK, d.Init());
  ASSERT_EQ(1u, d.products->GetRoots().size());
  KVOSpecFeature* product = d.products->GetRoots()[0];
  EXPECT_TRUE(product->IsSubTypeOf("Product"));
  EXPECT_EQ(1, product->HasProperty("FromKVOPart"));
  EXPECT_EQ(1, product->is_property_defined("IsRoot"));
  std::string name = d.doc->GetDisplayName();
  // The part number comes from the document's display name without its ".KVOPart" ending, so the
  // two must change together.
  EXPECT_EQ(name.substr(0, name.rfind(".KVOPart")), KVOIProduct_var(U(product))->GetPartNumber().str());
  // Readied again, it finds the product it has.
  EXPECT_EQ(S_OK, d.Init());
  EXPECT_EQ(1u, d.products->GetRoots().size());
  // Roots and features are both counted, as a second product could be made without becoming a
  // root.
  EXPECT_EQ(1u, d.products->Count());
  // The document, its part and the product answer one another.
  EXPECT_EQ(std::vector<KVOSpecFeature*>{product}, Products(static_cast<KVOIProviders*>(d.doc)));
  EXPECT_EQ(std::vector<KVOSpecFeature*>{product}, Products(U(d.part)));
  KVOBaseUnknown_var shown;
  EXPECT_EQ(S_OK, KVOIProduct_var(U(product))->GetShapeRep(shown, 0));
  EXPECT_EQ(d.part, KVOSpecFeature::From(shown.get()));
}

TEST(PrdInitContainerForPrdStructure, WhatIsNoNewPartDocumentsProductContainerGetsNothing) {
  PartDocument d;
  // A container of another sort is passed over with S_OK, whereas an object that is no container,
  // or null, is an invalid argument. Callers can thus ready every container of a document without
  // sorting them first.
  EXPECT_EQ(S_OK, PrdInitContainerForPrdStructure(U(d.doc->GetSpecContainerImpl())));
  EXPECT_EQ(E_INVALIDARG, PrdInitContainerForPrdStructure(U(d.part)));
  EXPECT_EQ(E_INVALIDARG, PrdInitContainerForPrdStructure(nullptr));
  {
    // A loaded document keeps what its file holds.
    KVOStorageManager::SetLoadMode(1);
    // The load mode is shared by the process, so it is put back when the block ends. While it is
    // on, Init() succeeds but makes nothing: a product made then could stand beside the one read
    // from the file.
    KVOCallOnExit reading([] { KVOStorageManager::SetLoadMode(0); });
    EXPECT_EQ(S_OK, d.Init());
  }
  EXPECT_EQ(0u, d.products->Count());
  // The same steps on a document of another type: its product container stays empty, and asking
  // for its products gives none.
  KVOPartBuilder shape("KVOShape");
  KVOSpecContainer* shapeProducts = shape.Document()->AddProductContainer();
  EXPECT_EQ(S_OK, PrdInitContainerForPrdStructure(U(shapeProducts)));
  EXPECT_EQ(0u, shapeProducts->Count());
  EXPECT_TRUE(Products(static_cast<KVOIProviders*>(shape.Document())).empty());
}

// Goes through by hand what the initialisation does: the factory makes the product, then
// AddShapeRep gives it the part. Each step is checked before the next, so the state between them,
// a product that shows nothing, is covered too.
TEST(KVOIAsmPiecesFactory, APartDocumentHoldsOneProductOfItsPart) {
  PartDocument d;
  KVOIAsmPiecesFactory_var factory = d.Factory();
  ASSERT_TRUE(!!factory);
  KVOBaseUnknown_var made;
  // The two calls differ in the third argument alone: 0 is refused and 1 makes the product, which
  // becomes a root of the container at once.
  EXPECT_EQ(E_INVALIDARG, factory->CreateProduct(made, "", 0, 0));
  ASSERT_EQ(S_OK, factory->CreateProduct(made, "", 1, 0));
  KVOSpecFeature* product = KVOSpecFeature::From(made.get());
  ASSERT_TRUE(product);
  EXPECT_EQ(std::vector<KVOSpecFeature*>{product}, std::vector<KVOSpecFeature*>(d.products->GetRoots()));
  // Not yet the part's: it shows nothing until the part is given to it.
  EXPECT_TRUE(Products(U(d.part)).empty());
  KVOBaseUnknown_var shown;
  EXPECT_EQ(E_FAIL, KVOIProduct_var(made)->GetShapeRep(shown, 0));
  KVOPartBuilder other;
  int index = 0;
  // Two wrong shapes come before the right one: the part of another document, and the body inside
  // this document's own part. Neither may leave the product tied to anything, or the good call
  // after them would not succeed.
  EXPECT_EQ(E_INVALIDARG, KVOIProduct_var(made)->AddShapeRep(U(other.Part()), "", index, 1));
  EXPECT_EQ(E_INVALIDARG,
            KVOIProduct_var(made)->AddShapeRep(U(d.part->GetFeatureAttr("MainBody")), "", index, 1));
  ASSERT_EQ(S_OK, KVOIProduct_var(made)->AddShapeRep(U(d.part), "", index, 1));
  EXPECT_EQ(1, index);
  EXPECT_EQ(1, product->HasProperty("FromKVOPart"));
  EXPECT_EQ(std::vector<KVOSpecFeature*>{product}, Products(U(d.part)));
  // The index that AddShapeRep returned is used to activate the representation, so this has to
  // follow the successful call.
  EXPECT_EQ(S_OK, KVOIProductInSession_var(made)->ActivateShapeRep(index, 1, nullptr));
  // Once the document has its product, no second is made, and no other product takes its part.
  KVOBaseUnknown_var second;
  EXPECT_EQ(E_FAIL, factory->CreateProduct(second, "P2", 1, 0));
  EXPECT_FALSE(second);
  // The initialisation must accept a product that the factory made. It finds it and adds none, so
  // the two ways can be used in either order without a second product.
  EXPECT_EQ(S_OK, d.Init());
  EXPECT_EQ(1u, d.products->Count());
  // Made directly in the container, past the factory's check, to get a second product that can
  // then try to take the part. The refusal must leave it without the FromKVOPart mark.
  KVOSpecFeature* stray = d.products->CreateFeature("Product", "Stray");
  d.products->AddRoot(stray);
  EXPECT_EQ(E_FAIL, KVOIProduct_var(U(stray))->AddShapeRep(U(d.part), "", index, 1));
  EXPECT_EQ(0, stray->HasProperty("FromKVOPart"));
  // The document lists the products its container holds; its part, its own product.
  EXPECT_EQ((std::vector<KVOSpecFeature*>{product, stray}), Products(static_cast<KVOIProviders*>(d.doc)));
  EXPECT_EQ(std::vector<KVOSpecFeature*>{product}, Products(U(d.part)));
}

TEST(KVOPrdModelAccess, TheProductContextKeyNamesTheRepositoryOfAMadeProduct) {
  PartDocument d;
  KVOBaseUnknown_var made;
  ASSERT_EQ(S_OK, d.Factory()->CreateProduct(made, "", 1, 0));
  KVOSpecFeature* repository = d.products->CreateFeature("Product", "PRDCTXREPO");
  KVOISpecAttrKey_var key = KVOPrdModelAccess::_MA.GetProductContextKey();
  KVOISpecAttrAccess_var access(made);
  // The key stands for an attribute of the product and is used for both writing and reading, so
  // the feature read back must be the very one that was set.
  ASSERT_EQ(S_OK, access->SetSpecObject(key, repository));
  KVOISpecObject_var held;
  // Attach takes the reference that GetSpecObject returns without adding another, so the handle's
  // own release balances it.
  held.Attach(access->GetSpecObject(key, 1));
  EXPECT_EQ(repository, KVOSpecFeature::From(held.get()));
}

TEST(KVOPrdRootProduct, ASavedPartDocumentReadsBackWithItsOneProduct) {
  std::string path = KVOTestTempDir() + "/with-product.KVOPart";
  {
    PartDocument d;
    ASSERT_EQ(S_OK, d.Init());
    std::string error;
    ASSERT_EQ(S_OK, d.doc->Save(path, error)) << error;
  }
  KVODocument* read = nullptr;
  std::string error;
  ASSERT_EQ(S_OK, KVODocument::Open(path, &read, error)) << error;
  // The handle adds a reference of its own, so the one from Open is released on the next line. The
  // document stays alive through hold, and read remains usable until the end of the test.
  KVOClassHandle<KVODocument> hold(read);
  read->Release();
  KVOSpecContainer* products = read->GetProductContainerImpl();
  ASSERT_TRUE(products);
  // Readying a container that was read with its product finds that product, so the count below
  // stays at one after a save and a load.
  EXPECT_EQ(S_OK, PrdInitContainerForPrdStructure(U(products)));
  ASSERT_EQ(1u, products->Count());
  KVOSpecFeature* part = KVOMfModel::PartOfContainer(read->GetSpecContainerImpl());
  // The link from the part to its product is looked up in the new document, which shows that it
  // was restored from the file.
  EXPECT_EQ(std::vector<KVOSpecFeature*>{products->GetRoots()[0]}, Products(U(part)));
}
