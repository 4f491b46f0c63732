/*
 * Defines the IID of KVOIVisuBodyContainer and makes the interface queryable.
 */
#include "KVOIVisuBodyContainer.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIVisuBodyContainer, "{8D2F4A61-3C7B-4E95-A0D8-6B1E2F9C4A37}")
KVO_QUERYABLE(KVOIVisuBodyContainer)
