/*
 * Defines the identifier of KVOIWorkshop and registers it for query by name.
 */
#include "KVOIWorkshop.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIWorkshop, "{6B1D2E40-3C57-4A8E-9F21-7D0C4B5A6E13}")
KVO_QUERYABLE(KVOIWorkshop)
