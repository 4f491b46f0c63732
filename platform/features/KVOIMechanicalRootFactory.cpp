/*
 * Defines the ID for the factory of parts, bodies and geometrical sets.
 */
#include "KVOIMechanicalRootFactory.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIMechanicalRootFactory, "{8D1F4B27-6E3A-4C95-A208-B5C7E91F3D64}")
KVO_QUERYABLE(KVOIMechanicalRootFactory)
