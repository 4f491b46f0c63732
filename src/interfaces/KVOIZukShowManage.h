#pragma once
// Temporary show of a feature while it is edited, and its restore.
#include "KVOInterface.h"

#define KVOIZukShowManage_METHODS(M)                                     \
  M(HRESULT, SetTemporaryShow, (int show, int notify), (show, notify), ) \
  M(HRESULT, RestoreShow, (), (), )                                      \
  M(int, IsShownByFather, (), (), )                                      \
  M(int, IsElementToManage, (KVOBaseUnknown * element), (element), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIZukShowManage, KVOBaseUnknown)
