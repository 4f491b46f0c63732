#pragma once
// The specification tree of a part document's windows kept in step with the part: the extra roots it
// shows beside the part, rebuilt on request; RefreshRootProviders redoes only the roots the document's
// root providers give (always S_OK).
#include "KVOInterface.h"

#define KVOIPartGraph_METHODS(M)         \
  M(HRESULT, RefreshPartGraph, (), (), ) \
  M(HRESULT, RefreshRootProviders, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIPartGraph, KVOBaseUnknown)
