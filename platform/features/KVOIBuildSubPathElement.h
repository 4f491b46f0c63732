#pragma once
// A feature that builds the path below itself for a picked rep: from the pick and the path built so
// far, it fills a sub path (top first) to append; the mode is the caller's (1 when decoding a pick).
#include "KVOInterface.h"

class KVOPickPath;
class KVOPathElement;

#define KVOIBuildSubPathElement_METHODS(M)                                              \
  M(HRESULT, BuildSubPathElement,                                                       \
    (const KVOPickPath& pick, KVOPathElement& path, KVOPathElement& subPath, int mode), \
    (pick, path, subPath, mode), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIBuildSubPathElement, KVOBaseUnknown)
