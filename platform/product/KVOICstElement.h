#pragma once
// A constraint: the elements it constrains, in order; whether it holds a value (a dimension); and how
// many elements it constrains (0 when none is left, 1 for a fix or a length of one element).
#include "KVOInterface.h"
#include "KVOListValKVOBaseUnknown_var.h"

#define KVOICstElement_METHODS(M)                                                   \
  M(HRESULT, ListElements, (KVOListValKVOBaseUnknown_var & elements), (elements), ) \
  M(int, IsDimension, (), (), )                                                     \
  M(int, GetElementCount, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOICstElement, KVOBaseUnknown)
