#pragma once
// What a feature is extended by. The extensions are the referencing list attribute "Extensions"; each
// points back at the one feature it extends through "BaseObject".
#include "KVOIExtendable.h"
#include "KVOMfExtension.h"

class KVOMfExtendableExt : public KVOIExtendable, public KVOMfExtension {
  KVO_DECLARE_CLASS
 public:
  HRESULT GetExtension(const IID& iid, void** extension) override;
  HRESULT AddExtension(KVOISpecObject* extension) override;
};
