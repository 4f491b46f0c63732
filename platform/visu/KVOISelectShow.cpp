/*
 * Defines the identifier of the select/show interface and declares it queryable.
 */
#include "KVOISelectShow.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOISelectShow, "{0E7A3C51-8D2B-4F64-A1C9-3B5E6D7F8091}")
KVO_QUERYABLE(KVOISelectShow)
