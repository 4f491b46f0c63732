#pragma once
// Names, for the replace and delete commands, the replace of an element inside what aggregates it; the
// identifier is what they use.
#include "KVOInterface.h"

#define KVOIPartReplaceAggregate_METHODS(M)

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIPartReplaceAggregate, KVOBaseUnknown)
