#pragma once
// The second form of KVOIPartReplaceInverse, which delete commands name as well; the identifier is what
// they use.
#include "KVOInterface.h"

#define KVOIPartReplaceInverse2_METHODS(M)

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIPartReplaceInverse2, KVOBaseUnknown)
