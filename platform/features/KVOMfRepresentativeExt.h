#pragma once
// What a representative answers: the extension feature it stands for ("Represented").
#include "KVOIRepresentative.h"
#include "KVOMfExtension.h"

class KVOMfRepresentativeExt : public KVOIRepresentative, public KVOMfExtension {
  KVO_DECLARE_CLASS
 public:
  HRESULT QueryRepresented(const IID& iid, void** object) override;
};
