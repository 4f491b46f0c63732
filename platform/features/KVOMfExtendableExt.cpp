/*
 * Ties extensions to the feature they extend with two links, the list on the base and the pointer
 * back, which AddExtension sets together and GetExtension searches.
 */
#include "KVOMfExtendableExt.h"

#include <algorithm>

#include "KVOIExtension.h"

KVO_IMPLEMENT_EXTENSION(KVOMfExtendableExt, CodeExtension, KVOBaseUnknown, "MechanicalElement", "MechanicalSet")
KVO_BOA(KVOIExtendable, KVOMfExtendableExt)

HRESULT KVOMfExtendableExt::GetExtension(const IID& iid, void** extension) {
  if (!extension) return E_INVALIDARG;
  *extension = nullptr;
  // The first extension in list order that answers the interface wins.
  for (KVOSpecFeature* e : Feature()->GetFeatureListAttr("Extensions"))
    if (SUCCEEDED(QueryFeature(e, iid, extension))) return S_OK;
  return E_FAIL;
}

HRESULT KVOMfExtendableExt::AddExtension(KVOISpecObject* extension) {
  KVOSpecFeature* base = Feature();
  KVOSpecFeature* e = KVOSpecFeature::From(extension);
  if (!e || e == base || e->GetContainer() != base->GetContainer() || !KVOIExtension_var(extension))
    return E_INVALIDARG;
  KVOSpecFeature* extended = e->GetFeatureAttr("BaseObject");
  // Adding the same extension again succeeds without a second entry in the list.
  if (extended == base) return S_OK;
  if (extended) return E_INVALIDARG;  // an extension extends one feature only
  if (FAILED(e->SetFeatureAttr("BaseObject", base))) return E_FAIL;
  if (FAILED(base->AppendFeatureAttr("Extensions", e))) {
    // Without this the extension would look taken, and any other feature would refuse it.
    e->SetFeatureAttr("BaseObject", nullptr);
    return E_FAIL;
  }
  return S_OK;
}
