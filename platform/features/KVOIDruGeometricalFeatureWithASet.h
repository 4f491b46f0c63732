#pragma once
// A geometrical feature that holds a set of its own (a set among its children, where it keeps what it
// is made of): that set, with one reference; E_FAIL and null when it holds none.
#include "KVOISpecObject.h"
#include "KVOInterface.h"

#define KVOIDruGeometricalFeatureWithASet_METHODS(M) M(HRESULT, GetSet, (KVOISpecObject_var & set), (set), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIDruGeometricalFeatureWithASet, KVOBaseUnknown)
