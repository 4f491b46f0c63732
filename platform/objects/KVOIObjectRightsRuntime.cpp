/*
 * Gives KVOIObjectRightsRuntime its own identifier and makes it queryable.
 */
#include "KVOIObjectRightsRuntime.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIObjectRightsRuntime, "{CA702EA4-A137-40A4-8098-9D0D568E644A}")
KVO_QUERYABLE(KVOIObjectRightsRuntime)
