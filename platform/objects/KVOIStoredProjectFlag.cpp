/*
 * Holds the identifier of KVOIStoredProjectFlag and makes it queryable.
 */
#include "KVOIStoredProjectFlag.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIStoredProjectFlag, "{C2D95B8E-4E61-47A3-8F0C-6A1E73D24B95}")
KVO_QUERYABLE(KVOIStoredProjectFlag)
