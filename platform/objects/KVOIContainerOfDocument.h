#pragma once
// The containers of a document; each answers S_OK with the container, or E_FAIL and a null handle.
#include "KVOHandle.h"
#include "KVOInterface.h"

#define KVOIContainerOfDocument_METHODS(M)                                           \
  M(HRESULT, GetSpecContainer, (KVOBaseUnknown_var & container), (container), )      \
  M(HRESULT, GetGeometricContainer, (KVOBaseUnknown_var & container), (container), ) \
  M(HRESULT, GetBRepContainer, (KVOBaseUnknown_var & container), (container), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIContainerOfDocument, KVOBaseUnknown)
