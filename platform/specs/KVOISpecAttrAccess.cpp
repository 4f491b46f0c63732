/*
 * Gives KVOISpecAttrAccess its interface identifier and makes it queryable.
 */
#include "KVOISpecAttrAccess.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOISpecAttrAccess, "{114B71CC-05B7-4B8B-84D6-62BE43C2B641}")
KVO_QUERYABLE(KVOISpecAttrAccess)
