#pragma once
// Marker: a dimension constraint.
#include "KVOInterface.h"

#define KVOIDimConstraint_METHODS(M)

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIDimConstraint, KVOBaseUnknown)
