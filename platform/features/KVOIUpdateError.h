#pragma once
// The update error of a feature from its last update: the error with one reference for the caller,
// or null.
#include "KVOInterface.h"

class KVOError;

#define KVOIUpdateError_METHODS(M)                          \
  M(KVOError*, GetUpdateError, (), (), )                    \
  M(HRESULT, SetUpdateError, (KVOError * error), (error), ) \
  M(HRESULT, UnsetUpdateError, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIUpdateError, KVOBaseUnknown)
