#pragma once
// A provider of objects shown in a 3D viewer beside a document's own: a document keeps its providers
// for this interface (KVOIProviders), and each one gives what it shows for an object.
#include "KVOInterface.h"
#include "KVOListValKVOBaseUnknown_var.h"

#define KVOI3DVisuProvider_METHODS(M)                                                          \
  M(HRESULT, GetChildren, (KVOBaseUnknown * object, KVOListValKVOBaseUnknown_var * *children), \
    (object, children), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOI3DVisuProvider, KVOBaseUnknown)
