#pragma once
// A geometric container: objects by persistent tag (one reference for the caller, or null) and its
// tolerance scale. The type argument is accepted as given and not used to filter.
#include "KVOInterface.h"

#define KVOGeoFactory_METHODS(M)                                                 \
  M(KVOBaseUnknown*, FindObjectFromTag, (unsigned tag, int type), (tag, type), ) \
  M(double, GetScale, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOGeoFactory, KVOBaseUnknown)
