#pragma once
// The context a product is worked in. SetWorkMode(mode, force) puts the document of the part it shows
// in the work mode of that number, asking its load mode (KVOILoadMode) with force: 1 the product mode
// (KVOMfLoadModeString::ProdMode), 2 the design mode (EditMode), which loads the part. E_INVALIDARG for
// another number, E_FAIL when it shows no part or the document refuses; the mode then stays.
#include "KVOInterface.h"

#define KVOIProductContext_METHODS(M) M(HRESULT, SetWorkMode, (int mode, int force), (mode, force), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIProductContext, KVOBaseUnknown)
