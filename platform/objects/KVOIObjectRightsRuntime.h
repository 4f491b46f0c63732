#pragma once
// The access rights of the session on a document. QueryAccess clears the caller's flag when the
// document is restricted and leaves it otherwise (the mode is the modeler's, passed as 0). A document
// starts unrestricted; SetRestricted is how a test or a script restricts it.
#include "KVOInterface.h"

#define KVOIObjectRightsRuntime_METHODS(M)                             \
  M(HRESULT, QueryAccess, (int& allowed, int mode), (allowed, mode), ) \
  M(HRESULT, SetRestricted, (int restricted), (restricted), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIObjectRightsRuntime, KVOBaseUnknown)
