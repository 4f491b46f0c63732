#pragma once
// The restore of a feature kept as geometrical data ("GeometricalData") once its part is read or its
// modification undone. A platform error of the restore is flushed; any other passes on.
#include "KVOInterface.h"

KVO_EXPORT void RestoreGeometricalData(KVOBaseUnknown* feature);
