/*
 * Validates the whole list in a first pass, then notifies and removes feature by feature in a
 * second.
 */
#include "ImplementationCCP_Mech.h"

#include "KVOSpecContainer.h"
#include "KVOSpecFeature.h"

HRESULT ImplementationCCP_Mech::Remove(const KVOListValKVOBaseUnknown_var& objects) {
  for (int i = 1; i <= objects.Size(); ++i)
    if (!KVOSpecFeature::From(objects[i].get())) return E_INVALIDARG;
  for (int i = 1; i <= objects.Size(); ++i) {
    // The handle keeps the feature alive through the callback and its removal, whatever other
    // references are dropped meanwhile.
    KVOClassHandle<KVOSpecFeature> feature(KVOSpecFeature::From(objects[i].get()));
    KVOSpecContainer* container = feature->GetContainer();
    if (!container) continue;
    GetDefaultCallbackManager(container)->DispatchCallbacks(EvtMechanicalCCPRemove(), nullptr,
                                                            static_cast<KVOISpecObject*>(feature.get()));
    feature->remove(0);
  }
  return S_OK;
}
