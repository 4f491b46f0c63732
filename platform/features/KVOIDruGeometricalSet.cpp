/*
 * Type test by query: the identifier differs from that of ordered geometrical sets.
 */
#include "KVOIDruGeometricalSet.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIDruGeometricalSet, "{2C8B6E41-9D37-4A5F-B1E2-7F0A3C5D9E16}")
KVO_QUERYABLE(KVOIDruGeometricalSet)
