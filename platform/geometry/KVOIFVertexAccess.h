#pragma once
// B-Rep access to a vertex.
#include "KVOIBRepAccess.h"
#include "KVOInterface.h"

#define KVOIFVertexAccess_METHODS(M)

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIFVertexAccess, KVOIBRepAccess)
