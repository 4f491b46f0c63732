/*
 * Collects the products of a part or of a document into one list. The argument is tried first as a
 * mechanical part, then as a document. A document that has a product container answers from its
 * roots; otherwise its part is found and handled as if it had been given directly.
 */
#include "KVOGofGetProductsFromPart.h"

#include <algorithm>

#include "KVODocument.h"
#include "KVOKind.h"
#include "KVOMfModel.h"
#include "KVOPrdRootProduct.h"
#include "KVOSpecContainer.h"
#include "KVOSpecFeature.h"

namespace {
std::vector<KVOSpecFeature*> ProductsOfPart(KVOSpecFeature* part) {
  std::vector<KVOSpecFeature*> products;
  KVODocument* document = part->GetDocument();
  // The document's own product counts only for the document's main part; another part in the same
  // container gets just the products that show it.
  if (KVOSpecFeature* own = KVOPrdRootProduct::Of(document);
      own && part == KVOMfModel::PartOfContainer(document->GetSpecContainerImpl()))
    products.push_back(own);
  std::vector<KVOSpecFeature*> showing;
  // A feature may point at the part through another attribute, so "ShapeRep" is checked, and one
  // met twice is kept once.
  for (KVOSpecFeature* f : part->GetPointingFeatures())
    if (f->IsSubTypeOf("Product"_kind) && f->GetFeatureAttr("ShapeRep") == part &&
        std::find(showing.begin(), showing.end(), f) == showing.end())
      showing.push_back(f);
  // Sorting by identifier makes the result independent of the order of the pointers: products 12
  // and 7 come out as 7, 12.
  std::sort(showing.begin(), showing.end(),
            [](const KVOSpecFeature* a, const KVOSpecFeature* b) { return a->GetId() < b->GetId(); });
  products.insert(products.end(), showing.begin(), showing.end());
  return products;
}

std::vector<KVOSpecFeature*> ProductsOfDocument(KVODocument* document) {
  std::vector<KVOSpecFeature*> products;
  // A product container settles the answer even when it has no product among its roots: the list
  // is then empty and the part is not consulted.
  if (KVOSpecContainer* container = document->GetProductContainerImpl()) {
    for (KVOSpecFeature* root : container->GetRoots())
      if (root->IsSubTypeOf("Product"_kind)) products.push_back(root);
    return products;
  }
  KVOSpecContainer* features = document->GetSpecContainerImpl();
  if (KVOSpecFeature* part = features ? KVOMfModel::PartOfContainer(features) : nullptr)
    return ProductsOfPart(part);
  return products;
}
}  // namespace

KVOListValKVOBaseUnknown_var* KVOGofGetProductsFromPart(KVOBaseUnknown* object) {
  std::vector<KVOSpecFeature*> products;
  KVOSpecFeature* part = KVOSpecFeature::From(object);
  if (part && part->IsSubTypeOf("MechanicalPart"_kind))
    products = ProductsOfPart(part);
  else if (auto* document = dynamic_cast<KVODocument*>(object ? object->GetImpl(0) : nullptr))
    products = ProductsOfDocument(document);
  else
    return nullptr;
  auto* list = new KVOListValKVOBaseUnknown_var;
  for (KVOSpecFeature* f : products) list->Append(KVOBaseUnknown_var(static_cast<KVOISpecObject*>(f)));
  return list;
}
