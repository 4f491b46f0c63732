/*
 * Identifier under which a feature is asked for its own set with GetSet.
 */
#include "KVOIDruGeometricalFeatureWithASet.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIDruGeometricalFeatureWithASet, "{4F9C2B73-6A18-4D5E-9B0C-E3A7F1D2C864}")
KVO_QUERYABLE(KVOIDruGeometricalFeatureWithASet)
