#pragma once
// A part in the context of a product: whether its links to external references are updated with it.
#include "KVOInterface.h"

#define KVOIMfContextualPart_METHODS(M)                           \
  M(HRESULT, SetUpdateLinkedExternalReferences, (int on), (on), ) \
  M(int, GetUpdateLinkedExternalReferences, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIMfContextualPart, KVOBaseUnknown)
