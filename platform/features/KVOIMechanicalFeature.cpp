/*
 * Defines the ID for going from a feature to its part or owner.
 */
#include "KVOIMechanicalFeature.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIMechanicalFeature, "{FDFEA3E1-4C94-449F-B794-EEBAB2F167B0}")
KVO_QUERYABLE(KVOIMechanicalFeature)
