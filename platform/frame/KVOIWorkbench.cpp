/*
 * Defines the identifier of KVOIWorkbench and registers it for query by name.
 */
#include "KVOIWorkbench.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIWorkbench, "{2A9C7F13-8E44-4B1D-A6C5-0F3E9D2B7A61}")
KVO_QUERYABLE(KVOIWorkbench)
