#pragma once
// What the feature modeler's code extensions share: the feature they extend.
#include "KVOBaseUnknown.h"
#include "KVOSpecFeature.h"

class KVOMfExtension : public virtual KVOBaseUnknown {
 public:
  KVOSpecFeature* Feature() const { return dynamic_cast<KVOSpecFeature*>(ExtendedObject()); }
  // A feature queried for an interface, with one reference; E_FAIL and null when there is none.
  static HRESULT QueryFeature(KVOSpecFeature* feature, const IID& iid, void** out) {
    if (!out) return E_INVALIDARG;
    *out = nullptr;
    return feature ? static_cast<KVOISpecObject*>(feature)->QueryInterface(iid, out) : E_FAIL;
  }
};
