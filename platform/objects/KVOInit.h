#pragma once
// Initialisation of a document or container; implemented by the extensions of its late type.
#include "KVOInterface.h"

#define KVOInit_METHODS(M)                                          \
  M(void, Init, (int destroyExistingData), (destroyExistingData), ) \
  M(KVOBaseUnknown*, GetRootContainer, (const char* interfaceName), (interfaceName), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOInit, KVOBaseUnknown)
