/*
 * One identifier covers both questions, IsContextual by return value and IsAggregated by argument.
 */
#include "KVOIDruContextualManager.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIDruContextualManager, "{D3AD97CF-8B02-437E-B7CE-2122E19B62CF}")
KVO_QUERYABLE(KVOIDruContextualManager)
