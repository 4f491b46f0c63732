/*
 * Defines the identifier for querying a part for its sheet-metal caution and acceptance test.
 */
#include "KVOIShmCaution.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIShmCaution, "{08C56C81-085F-4EC3-80FE-AC706D89C63B}")
KVO_QUERYABLE(KVOIShmCaution)
