/*
 * Defines the geometric factory interface's identifier and makes it queryable by name.
 */
#include "KVOGeoFactory.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOGeoFactory, "{03A9179E-5F20-46E6-83E4-7AD779E18489}")
KVO_QUERYABLE(KVOGeoFactory)
