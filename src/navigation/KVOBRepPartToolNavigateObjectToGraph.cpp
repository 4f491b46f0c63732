/*
 * Attaches the inherited model-to-tree conversion to B-Rep part tools, with nothing overridden.
 */
#include "KVOBRepPartToolNavigateObjectToGraph.h"

KVO_IMPLEMENT_EXTENSION(KVOBRepPartToolNavigateObjectToGraph, OtherExtension, KVOINavigateObjectToGraph,
                        "KVOBRepPartToolNavigateObject")
KVO_BOA(KVOINavigateObjectToGraph, KVOBRepPartToolNavigateObjectToGraph)
