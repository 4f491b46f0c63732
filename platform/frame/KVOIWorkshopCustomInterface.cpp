/*
 * Defines the identifier of KVOIWorkshopCustomInterface and registers it for query by name.
 */
#include "KVOIWorkshopCustomInterface.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIWorkshopCustomInterface, "{A47E2C91-5B08-4D3F-8C6A-1E9B7D0F2C34}")
KVO_QUERYABLE(KVOIWorkshopCustomInterface)
