#pragma once
// B-Rep access to an edge.
#include "KVOIBRepAccess.h"
#include "KVOInterface.h"

#define KVOIREdgeAccess_METHODS(M)

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIREdgeAccess, KVOIBRepAccess)
