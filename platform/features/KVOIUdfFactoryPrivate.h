#pragma once
// The user features of a part container: a new list of those it holds (late type "UserFeature"), in
// model order, that the caller deletes.
#include "KVOInterface.h"
#include "KVOListValKVOBaseUnknown_var.h"
#define KVOIUdfFactoryPrivate_METHODS(M) M(KVOListValKVOBaseUnknown_var*, GetUserFeatures, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIUdfFactoryPrivate, KVOBaseUnknown)
