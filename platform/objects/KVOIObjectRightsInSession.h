#pragma once
// The rights the session grants on an object, by name, kept for the session only. QueryRights clears
// the caller's flag, and leaves it otherwise, when the session protects the object: a right of that
// object holds a value other than 0, or its access is restricted (KVOIObjectRightsRuntime); the mode
// is the modeler's, passed as 0. SetRight gives the right of that name its value, 0 taking it back;
// E_INVALIDARG for a null or empty name.
#include "KVOInterface.h"

#define KVOIObjectRightsInSession_METHODS(M)                     \
  M(HRESULT, QueryRights, (int& flag, int mode), (flag, mode), ) \
  M(HRESULT, SetRight, (int right, const char* name), (right, name), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIObjectRightsInSession, KVOBaseUnknown)
