/*
 * Defines the identifier for reading failed links; clearing them has a separate interface.
 */
#include "KVOIMfSynchroFailureReport.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIMfSynchroFailureReport, "{4B7D2E90-A15C-4C38-8F6E-93D0B1A27E45}")
KVO_QUERYABLE(KVOIMfSynchroFailureReport)
