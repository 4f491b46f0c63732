/*
 * Takes the path in the model as the path in the tree, so the mapping is a plain copy.
 * ListPathsInGraph builds on GetPathInGraph, and the controller has no influence on the result.
 */
#include "KVOFeatureAccessNavigateObjectToGraph.h"

#include "KVONavigPathList.h"
#include "KVOPathElement.h"

KVO_IMPLEMENT_EXTENSION(KVOFeatureAccessNavigateObjectToGraph, OtherExtension, KVOINavigateObjectToGraph,
                        "KVOFeatureAccessImpl")
KVO_BOA(KVOINavigateObjectToGraph, KVOFeatureAccessNavigateObjectToGraph)

HRESULT KVOFeatureAccessNavigateObjectToGraph::GetPathInGraph(KVONavigController*, KVOPathElement* path,
                                                              KVOPathElement*& out) {
  out = path ? path->Clone() : nullptr;  // Clone's reference, for the caller
  // A null path and a failed copy give the same error.
  return out ? S_OK : E_INVALIDARG;
}

HRESULT KVOFeatureAccessNavigateObjectToGraph::ListPathsInGraph(KVONavigController* controller,
                                                                KVOPathElement* path,
                                                                KVONavigPathList& result) {
  KVOPathElement* copy = nullptr;
  if (FAILED(GetPathInGraph(controller, path, copy))) return E_FAIL;
  KVOClassHandle<KVOPathElement> held;
  // Takes over the reference from Clone without adding one; it is released on return, after Add
  // has run.
  held.Attach(copy);
  result.Add(copy, 1);
  return S_OK;
}
