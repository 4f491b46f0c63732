/*
 * Defines the tolerance interface's identifier and makes it queryable by name.
 */
#include "KVOGeoFactoryProtected.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOGeoFactoryProtected, "{AD996CC3-A8F2-46B1-A236-2B09CBA6EC26}")
KVO_QUERYABLE(KVOGeoFactoryProtected)
