/*
 * Defines the identifier for querying a document's source of extra tree children.
 */
#include "KVOINavigateProvider.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOINavigateProvider, "{91C0E4A8-3F5D-4B26-8A71-D62B0F9E3C15}")
KVO_QUERYABLE(KVOINavigateProvider)
