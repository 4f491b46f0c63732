/*
 * Query support for reaching Refresh on whatever supplies a container's dimensions.
 */
#include "KVOIDimProvider.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIDimProvider, "{A4C07E19-2B58-4D63-8F10-C97E3B2D6A45}")
KVO_QUERYABLE(KVOIDimProvider)
