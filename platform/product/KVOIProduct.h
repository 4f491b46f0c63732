#pragma once
// A product: the representation it shows (a part), filled into a handle.
#include "KVOHandle.h"
#include "KVOInterface.h"
#include "KVOString.h"

#define KVOIProduct_METHODS(M)                                                 \
  M(HRESULT, GetShapeRep, (KVOBaseUnknown_var & rep, int mode), (rep, mode), ) \
  M(KVOString, GetPartNumber, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIProduct, KVOBaseUnknown)
