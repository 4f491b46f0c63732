#pragma once
// Empties a part's report of synchronisation failures.
#include "KVOInterface.h"

#define KVOIMfSynchroFailureReportMng_METHODS(M) M(HRESULT, Clear, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIMfSynchroFailureReportMng, KVOBaseUnknown)
