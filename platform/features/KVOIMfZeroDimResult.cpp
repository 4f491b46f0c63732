/*
 * Defines the identifier that marks point results; the interface adds no methods.
 */
#include "KVOIMfZeroDimResult.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIMfZeroDimResult, "{3DE66015-62C3-413E-8564-5F2410B0C5A1}")
KVO_QUERYABLE(KVOIMfZeroDimResult)
