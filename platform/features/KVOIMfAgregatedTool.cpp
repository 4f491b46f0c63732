/*
 * Defines the ID for reaching an aggregated tool and its features.
 */
#include "KVOIMfAgregatedTool.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIMfAgregatedTool, "{30CAE5C3-6701-473F-A4D0-BAA46DE6AAF1}")
KVO_QUERYABLE(KVOIMfAgregatedTool)
