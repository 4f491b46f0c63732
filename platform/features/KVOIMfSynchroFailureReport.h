#pragma once
// The links of a part whose last synchronisation failed, oldest first, each with the text of its state.
#include "KVOBaseUnknown.h"
#include "KVOInterface.h"
#include "KVOUnicodeString.h"

#define KVOIMfSynchroFailureReport_METHODS(M)                                             \
  M(int, GetCount, (), (), )                                                              \
  M(HRESULT, GetEntry, (int index, KVOBaseUnknown_var& object, KVOUnicodeString& status), \
    (index, object, status), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIMfSynchroFailureReport, KVOBaseUnknown)
