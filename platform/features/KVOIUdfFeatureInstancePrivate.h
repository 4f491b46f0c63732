#pragma once
// An instance of a user feature: the elements it is made of, in order.
#include "KVOInterface.h"
#include "KVOListValKVOISpecObject_var.h"

#define KVOIUdfFeatureInstancePrivate_METHODS(M) \
  M(HRESULT, GetElements, (KVOListValKVOISpecObject_var & elements), (elements), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIUdfFeatureInstancePrivate, KVOBaseUnknown)
