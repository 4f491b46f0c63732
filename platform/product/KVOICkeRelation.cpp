/*
 * Defines the KVOICkeRelation interface identifier and makes the interface available to queries.
 */
#include "KVOICkeRelation.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOICkeRelation, "{5771F4CD-086E-485C-BDC4-871E8949F1FF}")
KVO_QUERYABLE(KVOICkeRelation)
