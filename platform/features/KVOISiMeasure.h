#pragma once
// A measure kept in a part's measure container; it is shown as the other features are.
#include "KVOInterface.h"

#define KVOISiMeasure_METHODS(M)

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOISiMeasure, KVOBaseUnknown)
