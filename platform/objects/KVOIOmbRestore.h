#pragma once
// How a document restores itself after a warm start rebuilt it. The restore flag is the document's for
// kind 1 (GetRestoreFlag answers 1 for any other kind, SetRestoreFlag ignores it); Restore(1, null) is
// what the warm start calls on each document it rebuilt, and on the containers of a document that
// restore themselves, while the session's KVOIWarmStart lists what was rebuilt.
#include "KVOInterface.h"

#define KVOIOmbRestore_METHODS(M)                                           \
  M(unsigned char, GetRestoreFlag, (int kind), (kind), )                    \
  M(void, SetRestoreFlag, (unsigned char value, int kind), (value, kind), ) \
  M(HRESULT, BeginRestore, (), (), )                                        \
  M(HRESULT, EndRestore, (), (), )                                          \
  M(HRESULT, Restore, (int kind, void* argument), (kind, argument), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIOmbRestore, KVOBaseUnknown)
