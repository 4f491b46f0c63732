/*
 * Defines the identifier of KVOIReframeCamera and registers it for query by name.
 */
#include "KVOIReframeCamera.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIReframeCamera, "{C40D7E25-93B1-4F6A-8D02-6E5A1B9C3F87}")
KVO_QUERYABLE(KVOIReframeCamera)
