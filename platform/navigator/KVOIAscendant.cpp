/*
 * Defines the identifier of KVOIAscendant and makes it queryable by name.
 */
#include "KVOIAscendant.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIAscendant, "{94A4DC4A-CC50-48A1-9C36-69B8E8F9DF62}")
KVO_QUERYABLE(KVOIAscendant)
