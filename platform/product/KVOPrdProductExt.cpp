#include "KVOPrdProductExt.h"

#include <vector>

#include "KVOKind.h"
#include "KVOPathElement.h"
#include "KVOSpecFeature.h"

KVO_IMPLEMENT_EXTENSION(KVOPrdProductExt, CodeExtension, KVOBaseUnknown, "Product")
KVO_BOA(KVOIProduct, KVOPrdProductExt)
KVO_BOA(KVOIPathAccess, KVOPrdProductExt)
KVO_BOA(ORVIXProduct, KVOPrdProductExt)

HRESULT KVOPrdProductExt::GetShapeRep(KVOBaseUnknown_var& rep, int mode) {
  rep = NULL_var;
  KVOSpecFeature* product = Feature();
  KVOSpecFeature* shown = product && mode == 0 ? product->GetFeatureAttr("ShapeRep") : nullptr;
  if (!shown) return E_FAIL;
  rep = static_cast<KVOISpecObject*>(shown);
  return S_OK;
}

HRESULT KVOPrdProductExt::GetRepresentation(const char* name, KVOBaseUnknown_var& rep, int) {
  rep = NULL_var;
  return name && std::string(name) == "Default" ? GetShapeRep(rep, 0) : E_FAIL;
}

KVOBaseUnknown_var KVOPrdProductExt::GetReferenceProduct() {
  KVOSpecFeature* reference = Feature()->GetFeatureAttr("Reference");
  return KVOBaseUnknown_var(static_cast<KVOISpecObject*>(reference ? reference : Feature()));
}

KVOString KVOPrdProductExt::GetPartNumber() {
  KVOSpecFeature* product = Feature();
  if (!product) return KVOString();
  const KVOSpecAttribute* number = product->FindAttribute("PartNumber");
  return KVOString(number && number->valued ? number->stringValue : product->GetAlias().str());
}

HRESULT KVOPrdProductExt::SetPartNumber(const KVOString& number) {
  if (number.str().empty()) return E_INVALIDARG;
  return Feature()->SetStringAttr("PartNumber", number.str());
}

KVOPathElement* KVOPrdProductExt::GetPath() {
  std::vector<KVOSpecFeature*> chain;
  for (KVOSpecFeature* f = Feature(); f && f->IsSubTypeOf("Product"_kind); f = f->GetFatherFeature())
    chain.push_back(f);
  if (chain.empty()) return nullptr;
  auto* path = new KVOPathElement;
  path->AddRef();  // the caller's
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    path->AddChildElement(static_cast<KVOISpecObject*>(*it));
  return path;
}
