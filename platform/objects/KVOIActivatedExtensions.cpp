/*
 * Defines the interface identifier of KVOIActivatedExtensions and makes it queryable.
 */
#include "KVOIActivatedExtensions.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIActivatedExtensions, "{4CA1E107-B4AA-4AFA-833A-5E9FB858E9CB}")
KVO_QUERYABLE(KVOIActivatedExtensions)
