/*
 * Supplies the KVOIRootProperties identifier and makes the interface queryable.
 */
#include "KVOIRootProperties.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIRootProperties, "{0F3E9F25-466E-4431-B861-572F6FEF944A}")
KVO_QUERYABLE(KVOIRootProperties)
