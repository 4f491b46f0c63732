/*
 * Defines the identifier of KVOIReporter and makes it queryable.
 */
#include "KVOIReporter.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIReporter, "{9A2F6C13-58E4-4B07-A3D9-71C0E5B28F64}")
KVO_QUERYABLE(KVOIReporter)
