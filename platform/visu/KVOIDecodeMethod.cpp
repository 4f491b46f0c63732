/*
 * Defines the identifier of the decoding interface and declares it queryable.
 */
#include "KVOIDecodeMethod.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIDecodeMethod, "{9B4C2E71-5A3D-4E8F-B06A-71D2C3E4F5A6}")
KVO_QUERYABLE(KVOIDecodeMethod)
