/*
 * Defines the identifier of KVOIContextualSubMenu and registers it for query by name.
 */
#include "KVOIContextualSubMenu.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIContextualSubMenu, "{C15A9E38-7F2B-4E61-A0D9-4B8C3F6E2D17}")
KVO_QUERYABLE(KVOIContextualSubMenu)
