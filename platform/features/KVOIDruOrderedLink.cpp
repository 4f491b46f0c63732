/*
 * Query support for asking a feature about one of its links by name.
 */
#include "KVOIDruOrderedLink.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIDruOrderedLink, "{D5533145-FCE4-4FBC-85E8-FA4BDBFCF306}")
KVO_QUERYABLE(KVOIDruOrderedLink)
