/*
 * Defines the KVOIConnector interface identifier and makes the interface available to queries.
 */
#include "KVOIConnector.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIConnector, "{57763CE1-2D2D-4D07-9634-D25D7F5D6462}")
KVO_QUERYABLE(KVOIConnector)
