/*
 * Defines the identifier for querying a part's tracing of cells between results.
 */
#include "KVOINamingPart.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOINamingPart, "{26BC81EF-CA9D-4483-90C2-AA035758AF91}")
KVO_QUERYABLE(KVOINamingPart)
