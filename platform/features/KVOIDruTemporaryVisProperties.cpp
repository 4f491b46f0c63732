/*
 * Defines the ID and query support for setting and resetting preview values.
 */
#include "KVOIDruTemporaryVisProperties.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIDruTemporaryVisProperties, "{4BF94C6C-4D36-4F70-A0EC-E98A82A45537}")
KVO_QUERYABLE(KVOIDruTemporaryVisProperties)
