/*
 * Defines the KVOIPrdPublication interface identifier and makes the interface available to
 * queries.
 */
#include "KVOIPrdPublication.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIPrdPublication, "{5A0E9D37-C412-4B8E-96F1-E83B27C5D014}")
KVO_QUERYABLE(KVOIPrdPublication)
