#pragma once
// Components made by name. Libraries register their classes from static registrars; a shared class gives
// one instance, which the registry keeps until the class is unregistered or KVOReleaseSharedComponents.
#include "KVOBaseUnknown.h"

// Answers a new object without references, as new gives it.
using KVOComponentCreator = KVOBaseUnknown* (*)();

// S_OK with one reference in *out; E_FAIL for an unknown name (or a creator giving nothing);
// E_NOINTERFACE when the object does not answer iid, and a new object is then released. *out is null
// on failure.
HRESULT KVOInstantiateComponent(const char* name, const IID& iid, void** out);

// A second registration of a name hides the first until it is unregistered (S_FALSE tells).
HRESULT KVORegisterComponentClass(const char* name, KVOComponentCreator create, bool shared = false);
// Removes the registration made with that creator, or the latest one when create is null; E_FAIL when none.
HRESULT KVOUnregisterComponentClass(const char* name, KVOComponentCreator create = nullptr);
// Releases the instances of shared classes; the classes stay registered and make a new one on next need.
void KVOReleaseSharedComponents();
