#pragma once
// What an extension feature answers: the feature it extends ("BaseObject") and the object that stands
// for it in the tree ("Representative"). Represent links an extension and its representative both ways.
#include "KVOIExtension.h"
#include "KVOMfExtension.h"

class KVOMfFeatureExtensionExt : public KVOIExtension, public KVOMfExtension {
  KVO_DECLARE_CLASS
 public:
  HRESULT QueryBaseObject(const IID& iid, void** object) override;
  HRESULT QueryRepresentative(const IID& iid, void** representative, int made) override;

  // E_INVALIDARG unless the extension answers KVOIExtension and the representative KVOIRepresentative,
  // both of one model.
  static HRESULT Represent(KVOSpecFeature* extension, KVOSpecFeature* representative);
};
