/*
 * Gives the interface reporting link state and kind its ID and query support.
 */
#include "KVOIExternalLink.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIExternalLink, "{D48E1B73-9C06-4F2A-A5D9-63B0E7C41F28}")
KVO_QUERYABLE(KVOIExternalLink)
