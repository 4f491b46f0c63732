/*
 * Defines the IID of KVOIWoxPartModelEventManagement and makes the interface queryable.
 */
#include "KVOIWoxPartModelEventManagement.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIWoxPartModelEventManagement, "{3E61006F-53D8-4D2C-9185-840382084D6B}")
KVO_QUERYABLE(KVOIWoxPartModelEventManagement)
