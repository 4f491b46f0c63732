#pragma once
// The life of a tree node, told to its node extension: the instance it stands for once the node is
// made, and how it expands (0 as usual; other modes are kept by the navigator as the extension gives them).
#include "KVOInterface.h"

class KVONavigInstance;

using KVONavigExpansionMode = int;

#define KVOINavigNodeCtrl_METHODS(M)                                          \
  M(void, Dereference, (), (), )                                              \
  M(void, Undereference, (), (), )                                            \
  M(void, PutAssociatedInstance, (KVONavigInstance * instance), (instance), ) \
  M(HRESULT, GetExpansionMode, (KVONavigExpansionMode & mode), (mode), )
KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOINavigNodeCtrl, KVOBaseUnknown)
