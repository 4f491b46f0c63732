#pragma once
// An extension feature: the feature it extends, and the object that stands for it in the tree (its
// representative), each queried for an interface and answered with one reference; E_FAIL and null when
// there is none or it does not answer.
#include "KVOInterface.h"

#define KVOIExtension_METHODS(M)                                                     \
  M(HRESULT, QueryBaseObject, (const IID& iid, void** object), (iid, object), )      \
  M(HRESULT, QueryRepresentative, (const IID& iid, void** representative, int made), \
    (iid, representative, made), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIExtension, KVOBaseUnknown)
