#pragma once
// From the model to the tree for 3D geometry, sketches, bodies, hybrid bodies and parameters: the
// object's own node and the nodes of its publications, under the tree's publication root or the
// product's public container that the path passes through.
#include "KVOINavigateObjectToGraph.h"

class KVO_EXPORT KVOMechPartNavigateObjectToGraph : public KVOINavigateObjectToGraph {
  KVO_DECLARE_CLASS
 public:
  // A copy of the path, at its leaf, when the path does not decode B-Rep (interactive context 3) or
  // passes through a part whose product publishes nothing; E_FAIL otherwise.
  HRESULT GetPathInGraph(KVONavigController* controller, KVOPathElement* path, KVOPathElement*& out) override;
  // The object's own path first, then one path a publication node that stands for it. Publications are
  // matched with the publication root's nodes by place only when both count the same. E_INVALIDARG
  // without a path or a controller, E_FAIL for a controller without container.
  HRESULT ListPathsInGraph(KVONavigController* controller, KVOPathElement* path,
                           KVONavigPathList& result) override;
};
