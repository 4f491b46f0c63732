/*
 * Defines the interface's identifier and registers it for queries by name.
 */
#include "ORVIXPublication.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(ORVIXPublication, "{0E3B6C52-8D47-4F1A-9C2E-7A5D41B3F869}")
KVO_QUERYABLE(ORVIXPublication)
