#pragma once
// Marks a feature that extends the modeler from outside its part (a feature extension): commands that
// rebuild a feature in place, as isolation does, leave such a feature alone.
#include "KVOInterface.h"

#define KVOIOsmExtension_METHODS(M)

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIOsmExtension, KVOBaseUnknown)
