/*
 * Defines the ID for querying a feature's inputs and modifying kind.
 */
#include "KVOIInputDescription.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIInputDescription, "{884285E4-E6FC-4FB3-9D26-791E8138E370}")
KVO_QUERYABLE(KVOIInputDescription)
