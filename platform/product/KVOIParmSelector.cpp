/*
 * Defines the KVOIParmSelector interface identifier and makes the interface available to queries.
 */
#include "KVOIParmSelector.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIParmSelector, "{5E2A9D47-7B13-4C86-A0F4-3D6C8E1B2A95}")
KVO_QUERYABLE(KVOIParmSelector)
