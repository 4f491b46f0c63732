#pragma once
// Marker: a draft.
#include "KVOInterface.h"

#define KVOIDraft_METHODS(M)

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIDraft, KVOBaseUnknown)
