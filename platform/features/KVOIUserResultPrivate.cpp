/*
 * Defines the IID of KVOIUserResultPrivate and makes the marker queryable.
 */
#include "KVOIUserResultPrivate.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIUserResultPrivate, "{AE5D2098-E64B-4737-80F7-16B214965454}")
KVO_QUERYABLE(KVOIUserResultPrivate)
