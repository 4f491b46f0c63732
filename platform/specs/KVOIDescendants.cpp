/*
 * Gives KVOIDescendants its interface identifier and makes it queryable.
 */
#include "KVOIDescendants.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIDescendants, "{FB846879-0F85-46F0-BA7C-9C4EAF1E060A}")
KVO_QUERYABLE(KVOIDescendants)
