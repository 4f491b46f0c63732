/*
 * Gives KVOISpecObject its interface identifier and makes it queryable.
 */
#include "KVOISpecObject.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOISpecObject, "{ABD74CD9-D92F-4D21-ACA5-31B4CD26C2E6}")
KVO_QUERYABLE(KVOISpecObject)
