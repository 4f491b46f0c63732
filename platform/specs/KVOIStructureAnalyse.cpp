/*
 * Gives the structure analysis interface its identifier and registers it for lookup by name.
 */
#include "KVOIStructureAnalyse.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIStructureAnalyse, "{1F442CA9-214B-4FD2-82C1-BACCCC89E7B4}")
KVO_QUERYABLE(KVOIStructureAnalyse)
