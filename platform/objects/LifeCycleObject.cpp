/*
 * Defines the LifeCycleObject interface identifier and makes the interface available to queries.
 */
#include "LifeCycleObject.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(LifeCycleObject, "{DC392EBB-3CB9-469D-A8B0-59F5B0C1C537}")
KVO_QUERYABLE(LifeCycleObject)
