#pragma once
// Contextual features: the test answers 1 for a feature built on geometry from outside its part, one
// that refers to an imported element ("MechanicalImport"), and 0 otherwise.
#include "KVOInterface.h"

#define KVOIDruContextualManager_METHODS(M) M(int, IsContextual, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIDruContextualManager, KVOBaseUnknown)
