#pragma once
// The path of an object inside a context path (which may be null): S_OK with a new path the caller
// releases, E_FAIL when there is no path from this route.
#include "KVOInterface.h"

class KVOPathElement;

#define KVOIBuildPath_METHODS(M) \
  M(HRESULT, ExtractPathElement, (KVOPathElement * context, KVOPathElement * *path), (context, path), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIBuildPath, KVOBaseUnknown)
