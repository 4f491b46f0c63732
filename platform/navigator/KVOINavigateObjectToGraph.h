#pragma once
// From the model to the tree: the paths of the tree nodes that stand for an object reached through a
// path. GetPathInGraph gives one (one reference for the caller in out); ListPathsInGraph adds every one
// to the navigator's result (KVONavigPathList::Add with the value 1).
#include "KVOInterface.h"

class KVONavigController;
class KVONavigPathList;
class KVOPathElement;

#define KVOINavigateObjectToGraph_METHODS(M)                                             \
  M(HRESULT, GetPathInGraph,                                                             \
    (KVONavigController * controller, KVOPathElement * path, KVOPathElement * &out),     \
    (controller, path, out), )                                                           \
  M(HRESULT, ListPathsInGraph,                                                           \
    (KVONavigController * controller, KVOPathElement * path, KVONavigPathList & result), \
    (controller, path, result), )
KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOINavigateObjectToGraph, KVOBaseUnknown)
