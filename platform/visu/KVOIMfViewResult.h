#pragma once
// The results of a feature in a view: its own (source) result; the displayed result, the feature whose
// result shows it (the body's output for a feature of a body); the topological body of the displayed
// result; and the cells of an object (a cell, a B-Rep access, a B-Rep feature or a result) in the
// displayed result. The stand-in keeps one result per feature, the same in every view.
#include "KVOISpecObject.h"
#include "KVOInterface.h"
#include "KVOListValKVOBaseUnknown_var.h"
#include "KVOUnicodeString.h"

#define KVOIMfViewResult_METHODS(M)                                                               \
  M(KVOISpecObject_var, GetViewResult, (const KVOUnicodeString& view), (view), )                  \
  M(KVOISpecObject_var, GetResult, (const KVOUnicodeString& view), (view), )                      \
  M(KVOBaseUnknown_var, GetResultObject, (const KVOUnicodeString& view), (view), )                \
  M(HRESULT, GetCellsInView,                                                                      \
    (KVOBaseUnknown * object, const KVOUnicodeString& view, KVOListValKVOBaseUnknown_var& cells), \
    (object, view, cells), )
KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIMfViewResult, KVOBaseUnknown)
