#pragma once
// The constructor proxy container of a product: the container that holds it, which makes the accesses
// to what its publications publish (KVOICreateAccess). E_FAIL, container null, for what is no product.
#include "KVOHandle.h"

class KVOPrsProxyServices {
 public:
  static HRESULT GetCtorProxyCont(KVOBaseUnknown* product, KVOBaseUnknown_var& container);
};
