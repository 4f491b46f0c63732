/*
 * Defines the ID by which a document is asked for its outside links.
 */
#include "KVOIExternalLinks.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIExternalLinks, "{C3A9F512-6D0E-48B1-9F27-E04B85D1A36C}")
KVO_QUERYABLE(KVOIExternalLinks)
