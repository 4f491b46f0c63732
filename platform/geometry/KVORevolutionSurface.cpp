/*
 * Defines the identifier of KVORevolutionSurface and makes the interface queryable.
 */
#include "KVORevolutionSurface.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVORevolutionSurface, "{54CF9397-4B31-42DA-9E7A-9133F6114C2C}")
KVO_QUERYABLE(KVORevolutionSurface)
