#pragma once
// Named properties of an object: present or not.
#include "KVOInterface.h"

#define KVOIProperty_METHODS(M)                         \
  M(int, HasProperty, (const char* name), (name), )     \
  M(HRESULT, SetProperty, (const char* name), (name), ) \
  M(HRESULT, RemoveProperty, (const char* name), (name), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIProperty, KVOBaseUnknown)
