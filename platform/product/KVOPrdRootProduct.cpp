/*
 * Settles which part and document a product stands for, by two routes: a "ShapeRep" link, or being
 * the flagged root of a part document. PartDocumentOf recognises such a document from its product
 * container and its kind, Of finds the flagged root in it, and ShownPart and DocumentShown compare
 * their product with that root. Make creates a root but sets no flag; AddShapeRep of the product
 * extension does.
 */
#include "KVOPrdRootProduct.h"

#include <cstring>

#include "KVODocument.h"
#include "KVOKind.h"
#include "KVOMfModel.h"
#include "KVOPrdModelAccess.h"
#include "KVOSpecContainer.h"
#include "KVOSpecFeature.h"

KVODocument* KVOPrdRootProduct::PartDocumentOf(const KVOSpecContainer* container) {
  KVODocument* document = container ? const_cast<KVOSpecContainer*>(container)->GetDocument() : nullptr;
  return document && document->GetProductContainerImpl() == container &&
                 !std::strcmp(document->GetKind(), "KVOPart")
             ? document
             : nullptr;
}

KVOSpecFeature* KVOPrdRootProduct::Of(KVODocument* document) {
  KVOSpecContainer* products = document ? document->GetProductContainerImpl() : nullptr;
  // PartDocumentOf(null) is null, so a missing document or product container ends here, before the
  // roots are read.
  if (!PartDocumentOf(products)) return nullptr;
  for (KVOSpecFeature* root : products->GetRoots())
    if (root->IsSubTypeOf("Product"_kind) && root->HasProperty("FromKVOPart")) return root;
  return nullptr;
}

KVOSpecFeature* KVOPrdRootProduct::ShownPart(KVOSpecFeature* product) {
  if (!product) return nullptr;
  if (KVOSpecFeature* shown = product->GetFeatureAttr("ShapeRep")) return shown;
  KVODocument* document = PartDocumentOf(product->GetContainer());
  return document && Of(document) == product ? KVOMfModel::PartOfContainer(document->GetSpecContainerImpl())
                                             : nullptr;
}

KVODocument* KVOPrdRootProduct::DocumentShown(KVOSpecFeature* product) {
  if (!product) return nullptr;
  KVODocument* document = PartDocumentOf(product->GetContainer());
  // Tested ahead of the link, the reverse of ShownPart, because this route needs no part feature.
  if (document && Of(document) == product) return document;
  KVOSpecFeature* part = product->GetFeatureAttr("ShapeRep");
  return part ? part->GetDocument() : nullptr;
}

KVOSpecFeature* KVOPrdRootProduct::Make(KVOSpecContainer* container, const char* partNumber) {
  const bool named = partNumber && *partNumber;
  KVOSpecFeature* product =
      container ? container->CreateFeature("Product", named ? partNumber : nullptr) : nullptr;
  if (!product) return nullptr;
  // Without a number the attribute stays unset, and GetPartNumber then gives the alias.
  if (named) product->SetStringAttr("PartNumber", partNumber);
  product->DeclareAttribute(KVOPrdModelAccess::_MA.GetProductContextName(), tk_component);
  container->AddRoot(product);
  return product;
}
