/*
 * Defines the KVOIWSDocInitContext identifier and makes the interface queryable.
 */
#include "KVOIWSDocInitContext.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIWSDocInitContext, "{A93F6D27-1B58-4C0E-9E42-D7E815C3F9A2}")
KVO_QUERYABLE(KVOIWSDocInitContext)
