/*
 * Defines the identifier of KVOIVisuChildren and marks the interface as queryable.
 */
#include "KVOIVisuChildren.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIVisuChildren, "{C8F58AE3-281B-421D-B478-4767D8764F1B}")
KVO_QUERYABLE(KVOIVisuChildren)
