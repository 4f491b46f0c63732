#pragma once
// Which feature stands for an element in a view, and which topological body carries its shape. Both out
// pointers are filled with a reference for the caller, or null.
#include "KVOInterface.h"
#include "KVOUnicodeString.h"

#define KVOIVisuRepresentative_METHODS(M)                                                    \
  M(HRESULT, GetRepresentative,                                                              \
    (KVOBaseUnknown * *representative, KVOBaseUnknown * *body, const KVOUnicodeString& view), \
    (representative, body, view), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIVisuRepresentative, KVOBaseUnknown)
