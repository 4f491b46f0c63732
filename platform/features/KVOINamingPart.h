#pragma once
// The naming service of a part: the cells of a target result (a feature or a body) that come
// from a source result, in the target's order.
#include "KVOInterface.h"
#include "KVOListValKVOBaseUnknown_var.h"

#define KVOINamingPart_METHODS(M)                                                             \
  M(HRESULT, GetCellsFromSource,                                                              \
    (KVOBaseUnknown * source, KVOBaseUnknown * target, KVOListValKVOBaseUnknown_var & cells), \
    (source, target, cells), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOINamingPart, KVOBaseUnknown)
