#pragma once
// The update error of a feature from its last update: the error with one reference for the caller,
// or null. A feature is in error while it keeps one. Showing the error (in a panel, on the feature's
// node) starts and ends its display; the feature carries the property "ErrorDisplayed" in between.
#include "KVOInterface.h"

class KVOError;

#define KVOIUpdateError_METHODS(M)                          \
  M(KVOError*, GetUpdateError, (), (), )                    \
  M(HRESULT, SetUpdateError, (KVOError * error), (error), ) \
  M(HRESULT, UnsetUpdateError, (), (), )                    \
  M(int, IsInError, (), (), )                               \
  M(HRESULT, StartErrorDisplay, (), (), )                   \
  M(HRESULT, EndErrorDisplay, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIUpdateError, KVOBaseUnknown)
