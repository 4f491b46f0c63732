/*
 * Answers for a product from its attributes and its place in the tree. The shown part is resolved
 * by KVOPrdRootProduct, and AddShapeRep records what that lookup later finds, either as a flag or
 * as a link. A missing reference falls back to the product itself, and a missing part number to
 * its alias.
 */
#include "KVOPrdProductExt.h"

#include <algorithm>
#include <vector>

#include "KVODocument.h"
#include "KVOKind.h"
#include "KVOMfModel.h"
#include "KVOPathElement.h"
#include "KVOPrdRootProduct.h"
#include "KVOSpecContainer.h"
#include "KVOSpecFeature.h"

KVO_IMPLEMENT_EXTENSION(KVOPrdProductExt, CodeExtension, KVOBaseUnknown, "Product")
KVO_BOA(KVOIProduct, KVOPrdProductExt)
KVO_BOA(KVOIPathAccess, KVOPrdProductExt)
KVO_BOA(ORVIXProduct, KVOPrdProductExt)

HRESULT KVOPrdProductExt::GetShapeRep(KVOBaseUnknown_var& rep, int mode) {
  rep = NULL_var;
  KVOSpecFeature* shown = mode == 0 ? KVOPrdRootProduct::ShownPart(Feature()) : nullptr;
  if (!shown) return E_FAIL;
  rep = static_cast<KVOISpecObject*>(shown);
  return S_OK;
}

HRESULT KVOPrdProductExt::GetRepresentation(const char* name, KVOBaseUnknown_var& rep, int) {
  rep = NULL_var;
  return name && std::string(name) == "Default" ? GetShapeRep(rep, 0) : E_FAIL;
}

HRESULT KVOPrdProductExt::AddShapeRep(KVOBaseUnknown* part, const char*, int& index, int) {
  KVOSpecFeature* product = Feature();
  KVOSpecFeature* p = KVOSpecFeature::From(part);
  if (!product || !p || !p->IsSubTypeOf("MechanicalPart"_kind)) return E_INVALIDARG;
  // In a part document's product container the part is reached through the document, so a flag is
  // set instead of a link. The part must be the document's own, and the product must be a root,
  // since Of searches only the roots.
  if (KVODocument* document = KVOPrdRootProduct::PartDocumentOf(product->GetContainer())) {
    const std::vector<KVOSpecFeature*>& roots = product->GetContainer()->GetRoots();
    if (p != KVOMfModel::PartOfContainer(document->GetSpecContainerImpl()) ||
        std::find(roots.begin(), roots.end(), product) == roots.end())
      return E_INVALIDARG;
    KVOSpecFeature* own = KVOPrdRootProduct::Of(document);
    // Of returns the first flagged root, so a second flagged one could be passed over. Repeating
    // the call for the same product succeeds.
    if (own && own != product) return E_FAIL;
    product->SetProperty("FromKVOPart");
  } else if (FAILED(product->SetFeatureAttr("ShapeRep", p))) {
    return E_INVALIDARG;
  }
  // A product has one representation, numbered 1, the index ActivateShapeRep accepts.
  index = 1;
  return S_OK;
}

KVOBaseUnknown_var KVOPrdProductExt::GetReferenceProduct() {
  KVOSpecFeature* reference = Feature()->GetFeatureAttr("Reference");
  return KVOBaseUnknown_var(static_cast<KVOISpecObject*>(reference ? reference : Feature()));
}

KVOString KVOPrdProductExt::GetPartNumber() {
  KVOSpecFeature* product = Feature();
  if (!product) return KVOString();
  const KVOSpecAttribute* number = product->FindAttribute("PartNumber");
  // A number that is declared but not valued also gives the alias.
  return KVOString(number && number->valued ? number->stringValue : product->GetAlias().str());
}

HRESULT KVOPrdProductExt::SetPartNumber(const KVOString& number) {
  if (number.str().empty()) return E_INVALIDARG;
  return Feature()->SetStringAttr("PartNumber", number.str());
}

KVOPathElement* KVOPrdProductExt::GetPath() {
  std::vector<KVOSpecFeature*> chain;
  // The climb ends at the first father that is no product.
  for (KVOSpecFeature* f = Feature(); f && f->IsSubTypeOf("Product"_kind); f = f->GetFatherFeature())
    chain.push_back(f);
  if (chain.empty()) return nullptr;
  auto* path = new KVOPathElement;
  path->AddRef();  // the caller's
  // The chain was gathered from this product upwards, so it is added in reverse.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    path->AddChildElement(static_cast<KVOISpecObject*>(*it));
  return path;
}
