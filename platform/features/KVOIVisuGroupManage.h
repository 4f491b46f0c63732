#pragma once
// A set shown as a group of its own ("MechanicalVisuSet"): the group test (1 for a group) and its
// children, a new list the caller deletes (null for what is no group).
#include "KVOInterface.h"
#include "KVOListValKVOBaseUnknown_var.h"

#define KVOIVisuGroupManage_METHODS(M) \
  M(int, IsAGroup, (), (), )           \
  M(KVOListValKVOBaseUnknown_var*, GetGroupChildren, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIVisuGroupManage, KVOBaseUnknown)
