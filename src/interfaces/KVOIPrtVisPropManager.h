#pragma once
// The part document's batch of face colours, applied at the end of a graphic-property transaction.
#include "KVOHandle.h"
#include "KVOInterface.h"
#include "KVOVisPropertiesValues.h"

// IsInTransaction answers 0 while a transaction is open and 1 when none is (the sense is inverted:
// compare with 0, never test for success). SetFaceAction (1 set colours, 2 remove them) applies to the
// faces added after it.
#define KVOIPrtVisPropManager_METHODS(M)                                                           \
  M(HRESULT, IsInTransaction, (), (), )                                                            \
  M(HRESULT, AddFaceColor, (const KVOBaseUnknown_var& face, const KVOVisPropertiesValues& values), \
    (face, values), )                                                                              \
  M(HRESULT, SetFaceAction, (int action), (action), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIPrtVisPropManager, KVOBaseUnknown)
