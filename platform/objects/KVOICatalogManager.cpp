/*
 * Defines the interface identifier of KVOICatalogManager and makes it queryable.
 */
#include "KVOICatalogManager.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOICatalogManager, "{5F2D8A64-91C7-4E3B-B6A0-2C4E7F19D83A}")
KVO_QUERYABLE(KVOICatalogManager)
