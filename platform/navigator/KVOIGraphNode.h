#pragma once
// A node of the specification tree as the user sees it.
#include "KVOInterface.h"

#define KVOIGraphNode_METHODS(M)          \
  M(void, SetHighlight, (int on), (on), ) \
  M(int, GetHighlight, (), (), const)
KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIGraphNode, KVOBaseUnknown)
