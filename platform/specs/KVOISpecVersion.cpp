/*
 * Gives the version interface its identifier and registers it for lookup by name.
 */
#include "KVOISpecVersion.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOISpecVersion, "{B2D84E11-7A3C-4F60-8E29-5D1F0C6A9B47}")
KVO_QUERYABLE(KVOISpecVersion)
