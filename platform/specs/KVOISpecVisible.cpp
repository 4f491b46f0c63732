/*
 * Gives the visibility interface its identifier and registers it for lookup by name.
 */
#include "KVOISpecVisible.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOISpecVisible, "{9EE5D301-152C-4729-8073-0EDA183AAB72}")
KVO_QUERYABLE(KVOISpecVisible)
