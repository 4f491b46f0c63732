/*
 * Lets the part's diagnosis be reached by query, without naming its implementing class.
 */
#include "KVOIDruPartBrokenManage.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIDruPartBrokenManage, "{C9FC626F-2E25-4E95-BFCF-5EE6CF577A91}")
KVO_QUERYABLE(KVOIDruPartBrokenManage)
