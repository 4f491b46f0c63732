#pragma once
// Marker: a B-Rep feature that designates an edge of a result (late type "FeatureREDGE"), as fillets
// take their edges.
#include "KVOInterface.h"

#define KVOIMfRedge_METHODS(M)

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIMfRedge, KVOBaseUnknown)
