/*
 * Defines the identifier for clearing the failure report, separate from the reading interface's.
 */
#include "KVOIMfSynchroFailureReportMng.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIMfSynchroFailureReportMng, "{A0E65C3B-7F21-4D9A-B84C-2E9F13D607B8}")
KVO_QUERYABLE(KVOIMfSynchroFailureReportMng)
