#pragma once
// The providers that an object's document keeps for an interface.
#include "KVOIID.h"
#include "KVOListValKVOBaseUnknown_var.h"
#include "KVOTypes.h"

class KVOGofProviderServices {
 public:
  // Appends the providers in the order they were added; E_FAIL when the object has no document.
  static HRESULT ListProvidersFromObject(KVOBaseUnknown* object, const IID& iid,
                                         KVOListValKVOBaseUnknown_var& providers);
};
