#pragma once
// An object that stands in the tree for an extension feature: the extension, queried for an interface
// and answered with one reference; E_FAIL and null when it is gone or does not answer.
#include "KVOInterface.h"

#define KVOIRepresentative_METHODS(M) \
  M(HRESULT, QueryRepresented, (const IID& iid, void** object), (iid, object), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIRepresentative, KVOBaseUnknown)
