#pragma once
// A tree element: what its node extension does after the user acted on the node (select, extended
// select, action such as a double-click, expand, a method of its menu), and the node's place in its tree.
#include "KVOInterface.h"

class KVONavigController;
class KVONavigInstance;

#define KVOINavigElement_METHODS(M)                             \
  M(void, ProcessAfterSelect, (), (), )                         \
  M(void, ProcessAfterExtSelect, (), (), )                      \
  M(void, ProcessAfterAction, (), (), )                         \
  M(void, ProcessAfterExpand, (), (), )                         \
  M(void, ProcessAfterMethod, (), (), )                         \
  /* The father node, or null at a root; no reference added. */ \
  M(KVOBaseUnknown*, GetFatherContainer, (), (), )              \
  M(void, Update, (), (), )                                     \
  M(KVONavigController*, GetController, (), (), )               \
  M(KVONavigInstance*, GetAssociatedInstance, (), (), )         \
  M(void, Remove, (), (), )                                     \
  M(void, SetMarked, (int mark), (mark), )                      \
  M(int, GetMarked, (), (), )
KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOINavigElement, KVOBaseUnknown)
