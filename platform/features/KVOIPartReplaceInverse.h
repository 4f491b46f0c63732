#pragma once
// Names, for the replace and delete commands, the replace of an element through the links that point to
// it (its users take the replacement); the identifier is what they use.
#include "KVOInterface.h"

#define KVOIPartReplaceInverse_METHODS(M)

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIPartReplaceInverse, KVOBaseUnknown)
