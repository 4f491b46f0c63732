#pragma once
// A geometric container: objects by persistent tag (one reference for the caller, or null) and its
// tolerance scale. The type argument is accepted as given and not used to filter. Remove takes a body
// it holds out of it, with the cells the body made; E_FAIL for anything else.
#include "KVOInterface.h"

#define KVOGeoFactory_METHODS(M)                                                 \
  M(KVOBaseUnknown*, FindObjectFromTag, (unsigned tag, int type), (tag, type), ) \
  M(double, GetScale, (), (), )                                                  \
  M(HRESULT, Remove, (KVOBaseUnknown * body), (body), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOGeoFactory, KVOBaseUnknown)
