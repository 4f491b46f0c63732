/*
 * Gives KVOIRepresentative its interface identifier and makes it queryable.
 */
#include "KVOIRepresentative.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIRepresentative, "{2C62C316-4667-4896-9E3B-8CD0CC20D913}")
KVO_QUERYABLE(KVOIRepresentative)
