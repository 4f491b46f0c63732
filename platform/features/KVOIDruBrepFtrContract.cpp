/*
 * An identifier of its own keeps this empty interface distinct from KVOIDruContract.
 */
#include "KVOIDruBrepFtrContract.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIDruBrepFtrContract, "{5B0E6C1D-7A42-4E8B-9F13-2C8D4A6E0B71}")
KVO_QUERYABLE(KVOIDruBrepFtrContract)
