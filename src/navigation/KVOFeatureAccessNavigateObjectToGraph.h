#pragma once
// From the model to the tree for objects that have one node: a copy of the path they were reached
// through. B-Rep part tools share these operations.
#include "KVOINavigateObjectToGraph.h"

class KVO_EXPORT KVOFeatureAccessNavigateObjectToGraph : public KVOINavigateObjectToGraph {
  KVO_DECLARE_CLASS
 public:
  // A copy of the path in out (the caller's); E_INVALIDARG without a path.
  HRESULT GetPathInGraph(KVONavigController* controller, KVOPathElement* path, KVOPathElement*& out) override;
  // That copy added to the result; E_FAIL without a path.
  HRESULT ListPathsInGraph(KVONavigController* controller, KVOPathElement* path,
                           KVONavigPathList& result) override;
};
