#pragma once
// The documents' extensions that use a part container: each adds itself when it takes the container
// and removes itself (one use) when its document goes. The count never goes below 0.
#include "KVOInterface.h"

#define KVOIPrtContUsers_METHODS(M) \
  M(HRESULT, AddUser, (), (), )     \
  M(int, CountUsers, (), (), )      \
  M(HRESULT, RemoveUsers, (int count), (count), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIPrtContUsers, KVOBaseUnknown)
