/*
 * Defines the interface identifier of KVOIAlternateContext and makes it queryable.
 */
#include "KVOIAlternateContext.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIAlternateContext, "{5B0E7F2A-8C41-4D3B-9A6E-1F2C3D4B5A69}")
KVO_QUERYABLE(KVOIAlternateContext)
