/*
 * Defines the KVOIParmEvents interface identifier and makes the interface available to queries.
 */
#include "KVOIParmEvents.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIParmEvents, "{5C1E8F27-9B4D-4A63-8E0F-2D7A6B3C9E41}")
KVO_QUERYABLE(KVOIParmEvents)
