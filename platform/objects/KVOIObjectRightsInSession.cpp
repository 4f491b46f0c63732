/*
 * Defines the KVOIObjectRightsInSession identifier and makes the interface queryable.
 */
#include "KVOIObjectRightsInSession.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIObjectRightsInSession, "{0B7F3E92-6D14-4A58-B2C9-E85A14D3F760}")
KVO_QUERYABLE(KVOIObjectRightsInSession)
