#pragma once
// The masks of the geometry of a part container's part: the set holding them (the first "HYXMaskSet"
// among the part's direct children; E_FAIL and null when it has none). Shown over the working supports,
// the set is what is redrawn when they change.
#include "KVOISpecObject.h"
#include "KVOInterface.h"

#define KVOIHYXMaskFactory_METHODS(M) M(HRESULT, GetMaskSet, (KVOISpecObject_var & set), (set), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIHYXMaskFactory, KVOBaseUnknown)
