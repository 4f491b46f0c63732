/*
 * Defines the KVOIPrdObjectPublisher interface identifier and makes the interface available to
 * queries.
 */
#include "KVOIPrdObjectPublisher.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIPrdObjectPublisher, "{9425A405-8B08-4FAA-9B5A-D1BB461E18F4}")
KVO_QUERYABLE(KVOIPrdObjectPublisher)
