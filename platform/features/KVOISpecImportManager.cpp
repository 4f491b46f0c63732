/*
 * Defines the IID of KVOISpecImportManager and makes the interface queryable.
 */
#include "KVOISpecImportManager.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOISpecImportManager, "{6F1D8B3A-4C27-4E9A-B5D0-7E2A9C4F1B38}")
KVO_QUERYABLE(KVOISpecImportManager)
