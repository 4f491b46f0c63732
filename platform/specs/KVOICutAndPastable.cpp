/*
 * Gives KVOICutAndPastable its interface identifier and makes it queryable.
 */
#include "KVOICutAndPastable.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOICutAndPastable, "{21C26CA5-D79B-42D5-B537-73979A09CCB3}")
KVO_QUERYABLE(KVOICutAndPastable)
