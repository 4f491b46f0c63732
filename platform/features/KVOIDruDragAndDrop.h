#pragma once
// A feature that decides its own drops: whether it may be dropped on a path, and the drop itself. Each
// sets the error to none, or to an error object for the caller to show and flush.
#include "KVOError.h"
#include "KVOInterface.h"
#include "KVOPathElement.h"
#define KVOIDruDragAndDrop_METHODS(M)                                                            \
  M(HRESULT, IsElementValidForDrop, (KVOPathElement * path, KVOError * &error), (path, error), ) \
  M(HRESULT, DoDragAndDrop, (KVOPathElement * path, KVOError * &error), (path, error), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIDruDragAndDrop, KVOBaseUnknown)
