#pragma once
// The part document's batch of face colours, applied at the end of a graphic-property transaction.
#include "KVOHandle.h"
#include "KVOInterface.h"
#include "KVOVisPropertiesValues.h"

// IsTransactionOpen answers 0 while a transaction is open and 1 when none is (the sense is inverted).
// SetAction (1 set colours, 2 remove them) applies to the faces added after it.
#define KVOIPrtVisPropManager_METHODS(M)                                                      \
  M(HRESULT, IsTransactionOpen, (), (), )                                                     \
  M(HRESULT, SetAction, (int action), (action), )                                             \
  M(HRESULT, AddFace, (const KVOBaseUnknown_var& face, const KVOVisPropertiesValues& values), \
    (face, values), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIPrtVisPropManager, KVOBaseUnknown)
