/*
 * Follows an extension's links to its base feature and its representative, and sets up the second
 * pair. The base link read here is the one KVOMfExtendableExt::AddExtension writes.
 */
#include "KVOMfFeatureExtensionExt.h"

#include "KVOIRepresentative.h"

KVO_IMPLEMENT_EXTENSION(KVOMfFeatureExtensionExt, CodeExtension, KVOBaseUnknown, "FeatureExtension")
KVO_BOA(KVOIExtension, KVOMfFeatureExtensionExt)

HRESULT KVOMfFeatureExtensionExt::QueryBaseObject(const IID& iid, void** object) {
  // An extension not yet attached to a feature gives E_FAIL and a null object.
  return QueryFeature(Feature()->GetFeatureAttr("BaseObject"), iid, object);
}

// A representative is made with its extension, so asking for one to be made finds nothing to make.
HRESULT KVOMfFeatureExtensionExt::QueryRepresentative(const IID& iid, void** representative, int) {
  return QueryFeature(Feature()->GetFeatureAttr("Representative"), iid, representative);
}

HRESULT KVOMfFeatureExtensionExt::Represent(KVOSpecFeature* extension, KVOSpecFeature* representative) {
  // All checks come before the first write, so a refused pair keeps the links it had. A feature
  // cannot represent itself.
  if (!extension || !representative || extension == representative ||
      extension->GetContainer() != representative->GetContainer() ||
      !KVOIExtension_var(static_cast<KVOISpecObject*>(extension)) ||
      !KVOIRepresentative_var(static_cast<KVOISpecObject*>(representative)))
    return E_INVALIDARG;
  if (FAILED(extension->SetFeatureAttr("Representative", representative)) ||
      FAILED(representative->SetFeatureAttr("Represented", extension)))
    return E_FAIL;
  return S_OK;
}
