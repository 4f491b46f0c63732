#pragma once
// Access to what a publication publishes, made by the container of its product (the product's
// constructor proxy container, KVOPrsProxyServices). CreateAccess gives the object behind a publication
// of the container's document: E_INVALIDARG, null, for what is no publication or one of another
// document; E_FAIL, null, when what it published is gone.
#include "KVOHandle.h"
#include "KVOInterface.h"

#define KVOICreateAccess_METHODS(M)                                                     \
  M(HRESULT, CreateAccess, (KVOBaseUnknown * publication, KVOBaseUnknown_var & object), \
    (publication, object), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOICreateAccess, KVOBaseUnknown)
