#pragma once
// The accesses a container where products stand ("KVOProdCont", "KVOPrtCont") makes to what their
// publications publish.
#include "KVOICreateAccess.h"

class KVOPrsCreateAccessExt : public KVOICreateAccess {
  KVO_DECLARE_CLASS
 public:
  HRESULT CreateAccess(KVOBaseUnknown* publication, KVOBaseUnknown_var& object) override;
};
