#pragma once
// The extension types activated on a document (KVOActivateExtensions): Activate records a type once,
// IsActivated answers 1 for a recorded type.
#include "KVOInterface.h"

#define KVOIActivatedExtensions_METHODS(M)           \
  M(HRESULT, Activate, (const char* type), (type), ) \
  M(int, IsActivated, (const char* type), (type), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIActivatedExtensions, KVOBaseUnknown)
