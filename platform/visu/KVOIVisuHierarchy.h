#pragma once
// The visualisation hierarchy of a feature, which is not its specification tree: the features shown
// below it, the feature under which it is itself shown, and its father for that purpose. The iterators
// are the program's; each is made on the heap and belongs to the caller. The father comes with one
// reference for the caller, or null.
#include "KVOISpecObject.h"
#include "KVOInterface.h"

class KVOPrtSpecObjectIterator;

#define KVOIVisuHierarchy_METHODS(M)                                            \
  M(HRESULT, GetChildren, (KVOPrtSpecObjectIterator * &children), (children), ) \
  M(HRESULT, GetVisuParent, (KVOPrtSpecObjectIterator * &parent), (parent), )   \
  M(KVOISpecObject*, GetFather, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIVisuHierarchy, KVOBaseUnknown)
