/*
 * Defines the identifier of KVOInPlaceSite and registers it for query by name.
 */
#include "KVOInPlaceSite.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOInPlaceSite, "{5E0B7C41-9A3D-4F28-B6E1-2C84D9F07A15}")
KVO_QUERYABLE(KVOInPlaceSite)
