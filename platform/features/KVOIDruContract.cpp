/*
 * Identifier for the single-element contract; KVOIDruBrepFtrContract has another, so queries
 * differ.
 */
#include "KVOIDruContract.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIDruContract, "{A3C9F2E4-1B6D-4F70-8E25-9D4B7C1A3E62}")
KVO_QUERYABLE(KVOIDruContract)
