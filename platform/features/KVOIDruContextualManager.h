#pragma once
// Contextual features: the test answers 1 for a feature built on geometry from outside its part, one
// that refers to an imported element ("MechanicalImport"), and 0 otherwise. The aggregation query gives 1
// for a feature built inside 3D geometry (a point of a line's definition, an element of a sketch) rather
// than standing in a body or set itself, 0 otherwise; it answers S_OK.
#include "KVOInterface.h"

#define KVOIDruContextualManager_METHODS(M) \
  M(int, IsContextual, (), (), )            \
  M(HRESULT, IsAggregated, (int& aggregated), (aggregated), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIDruContextualManager, KVOBaseUnknown)
