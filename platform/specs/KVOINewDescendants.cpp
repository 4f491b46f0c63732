/*
 * Gives KVOINewDescendants its interface identifier and makes it queryable.
 */
#include "KVOINewDescendants.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOINewDescendants, "{65C9E07F-70FD-46DF-BEE3-852A77287C3C}")
KVO_QUERYABLE(KVOINewDescendants)
