/*
 * Query support for the operation that extends a pick's path below a feature.
 */
#include "KVOIBuildSubPathElement.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIBuildSubPathElement, "{087C749B-CA44-430E-AEB1-3FED3571D8BB}")
KVO_QUERYABLE(KVOIBuildSubPathElement)
