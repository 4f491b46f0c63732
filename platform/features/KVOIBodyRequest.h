#pragma once
// What a body or a set shows in a view: the features whose results it shows there, appended in order
// (a body its result, a set each of its features that has one). E_INVALIDARG for an empty view name.
#include "KVOInterface.h"
#include "KVOListValKVOBaseUnknown_var.h"
#include "KVOUnicodeString.h"

#define KVOIBodyRequest_METHODS(M)                                                              \
  M(HRESULT, GetResults, (const KVOUnicodeString& view, KVOListValKVOBaseUnknown_var& results), \
    (view, results), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIBodyRequest, KVOBaseUnknown)
