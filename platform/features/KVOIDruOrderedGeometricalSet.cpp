/*
 * Type test by query: the identifier differs from that of unordered geometrical sets.
 */
#include "KVOIDruOrderedGeometricalSet.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIDruOrderedGeometricalSet, "{7D4F1A28-3B96-4E0C-A5D7-8E2B6C9F0A43}")
KVO_QUERYABLE(KVOIDruOrderedGeometricalSet)
