/*
 * Separates dimension constraints from others by query alone, as no operation is declared.
 */
#include "KVOIDimConstraint.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIDimConstraint, "{BA398EBC-C0C4-4980-A982-71D1A2932DCF}")
KVO_QUERYABLE(KVOIDimConstraint)
