#pragma once
// A set shown as a group of its own ("MechanicalVisuSet"): the group test (1 for a group), its
// children, a new list the caller deletes (null for what is no group), and whether the set shows its
// groups expanded (its integer attribute "GroupsExpanded", 0 until set).
#include "KVOInterface.h"
#include "KVOListValKVOBaseUnknown_var.h"

#define KVOIVisuGroupManage_METHODS(M)                         \
  M(int, IsAGroup, (), (), )                                   \
  M(KVOListValKVOBaseUnknown_var*, GetGroupChildren, (), (), ) \
  M(int, IsExpanded, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIVisuGroupManage, KVOBaseUnknown)
