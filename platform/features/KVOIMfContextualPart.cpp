/*
 * Defines the identifier under which a part's external-reference update switch is queried.
 */
#include "KVOIMfContextualPart.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIMfContextualPart, "{8F0853FC-D4E2-4DA3-A572-D5547DB6C72D}")
KVO_QUERYABLE(KVOIMfContextualPart)
