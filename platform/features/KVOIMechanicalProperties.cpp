/*
 * Defines the ID for testing and switching a feature's activity.
 */
#include "KVOIMechanicalProperties.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIMechanicalProperties, "{3DDCB233-5243-455A-A889-7BB9E5D2E5B7}")
KVO_QUERYABLE(KVOIMechanicalProperties)
