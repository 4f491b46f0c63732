/*
 * Defines the interface's identifier and PrtRemove, which the header's extern declaration makes
 * shareable across files.
 */
#include "KVOIShapeFeatureProperties.h"

#include "KVOQueryByName.h"

const char* const PrtRemove = "PrtRemove";

KVO_DEFINE_IID(KVOIShapeFeatureProperties, "{25965F11-F7F4-4346-94A6-1A5E18DF9E7B}")
KVO_QUERYABLE(KVOIShapeFeatureProperties)
