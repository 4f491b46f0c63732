#pragma once
// What a feature shows with its own representation: the objects shown before and after it, the objects
// shown under it, and the constraints and parameters aggregated to it. Each operation empties and
// deletes a list the caller's pointer holds, then hands out a new list (the caller deletes it) or
// leaves the pointer null.
#include "KVOInterface.h"
#include "KVOListValKVOBaseUnknown_var.h"
#include "KVOUnicodeString.h"

#define KVOIVisuChildren_METHODS(M)                                                               \
  M(HRESULT, GetChildrenToVisualizeBeforeAndAfterMyRep,                                           \
    (KVOListValKVOBaseUnknown_var * *before, KVOListValKVOBaseUnknown_var * *after,               \
     const KVOUnicodeString& view),                                                               \
    (before, after, view), )                                                                      \
  M(HRESULT, GetChildrenToVisualizeUnderMyRep,                                                    \
    (KVOListValKVOBaseUnknown_var * *children, const KVOUnicodeString& view), (children, view), ) \
  M(HRESULT, GetAggregatedConstraintsAndParameters,                                               \
    (KVOListValKVOBaseUnknown_var * *list, const KVOUnicodeString& view), (list, view), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIVisuChildren, KVOBaseUnknown)
