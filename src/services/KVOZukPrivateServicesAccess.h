#pragma once
// Access to the program's window manager, a data extension of the services object "KVOZukServices"
// that the library builds when it is loaded.
#include "KVOIWoxWindowManager.h"

class KVO_EXPORT KVOZukPrivateServicesAccess {
 public:
  // S_OK with the manager and one reference for the caller; E_FAIL with null. The first successful
  // query is kept for the life of the library.
  static HRESULT GetWindowManager(KVOIWoxWindowManager*& manager);

 private:
  KVOZukPrivateServicesAccess() = default;
  ~KVOZukPrivateServicesAccess() = default;
};
