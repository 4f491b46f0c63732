/*
 * The identifier here selects the interface whose one operation, Prepare, takes no arguments.
 */
#include "KVOIBRepAccessFactory.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIBRepAccessFactory, "{3E1B7D52-6C0A-4F9E-9D27-81A4C6E05B13}")
KVO_QUERYABLE(KVOIBRepAccessFactory)
