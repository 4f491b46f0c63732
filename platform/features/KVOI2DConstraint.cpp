/*
 * Makes this marker queryable; with no operations, the query answer is its whole content.
 */
#include "KVOI2DConstraint.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOI2DConstraint, "{0A739B6B-CFBB-4BBC-AE6D-0CB787100A3F}")
KVO_QUERYABLE(KVOI2DConstraint)
