/*
 * Defines the ID under which a feature's scanned objects are requested.
 */
#include "KVOIDruScanServices.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIDruScanServices, "{46DEAF83-B3FF-4F32-B2F3-0CF03A7071BB}")
KVO_QUERYABLE(KVOIDruScanServices)
