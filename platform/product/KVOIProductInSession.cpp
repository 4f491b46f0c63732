/*
 * Defines the interface's identifier and makes the interface available to queries by name.
 */
#include "KVOIProductInSession.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIProductInSession, "{C596E6CE-477E-4F01-83B8-43D798AAD9C0}")
KVO_QUERYABLE(KVOIProductInSession)
