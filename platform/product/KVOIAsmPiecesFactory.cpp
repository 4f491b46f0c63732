/*
 * Defines the KVOIAsmPiecesFactory interface identifier and makes the interface available to
 * queries.
 */
#include "KVOIAsmPiecesFactory.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIAsmPiecesFactory, "{5722288C-5777-4231-9757-23A59C8B6C6F}")
KVO_QUERYABLE(KVOIAsmPiecesFactory)
