#pragma once
// From the model to the tree for B-Rep part tools: one node, reached by a copy of the path, as for
// feature accesses.
#include "KVOFeatureAccessNavigateObjectToGraph.h"

class KVO_EXPORT KVOBRepPartToolNavigateObjectToGraph : public KVOFeatureAccessNavigateObjectToGraph {
  KVO_DECLARE_CLASS
};
