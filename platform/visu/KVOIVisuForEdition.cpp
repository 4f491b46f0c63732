/*
 * Defines the identifier of KVOIVisuForEdition and marks the interface as queryable.
 */
#include "KVOIVisuForEdition.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIVisuForEdition, "{6AC84660-79DF-4DC7-B168-1A7ABF63150C}")
KVO_QUERYABLE(KVOIVisuForEdition)
