#pragma once
// The alternate context of a part container: what the object the container names answers of the
// interface asked for.
#include "KVOBaseUnknown.h"
#include "KVOInterface.h"

class KVO_EXPORT KVOPrtContAltCtx : public KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  // KVOIAlternateContext: one reference for the caller, or null when the container names no object or
  // the object does not answer the interface.
  KVOBaseUnknown* GetAlternateContext(KVOBaseUnknown* object, KVOBaseUnknown* context,
                                      const char* interfaceName);
};
