/*
 * Defines the identifier for changing a part's current feature, main body or current body.
 */
#include "KVOIPrtManagement.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIPrtManagement, "{0A4C48BB-82FE-4A6A-96F9-57F94A67153D}")
KVO_QUERYABLE(KVOIPrtManagement)
