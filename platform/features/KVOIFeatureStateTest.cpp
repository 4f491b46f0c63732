/*
 * Defines the ID and query support for the tree and display tests.
 */
#include "KVOIFeatureStateTest.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIFeatureStateTest, "{E35B9220-A5C5-11D4-85B3-00D0B7512352}")
KVO_QUERYABLE(KVOIFeatureStateTest)
