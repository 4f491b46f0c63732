/*
 * Defines the identifier for going from a container to its part and geometry.
 */
#include "KVOIPrtContainer.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIPrtContainer, "{E7398D5C-F171-4CF2-81CE-0B18477865F7}")
KVO_QUERYABLE(KVOIPrtContainer)
