#pragma once
// The container of a tree: the objects at its roots, in order (in a tree of two roots or more, the
// second holds the publications), and the clearing of its selection.
#include "KVOInterface.h"
#include "KVOListValKVOBaseUnknown_var.h"

#define KVOINavigContainer_METHODS(M)                                           \
  M(HRESULT, GetRootObjects, (KVOListValKVOBaseUnknown_var & roots), (roots), ) \
  M(void, ClearSelection, (), (), )
KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOINavigContainer, KVOBaseUnknown)
