#pragma once
// Actions on the feature of a services object. Flag bit 2 performs the action through the feature
// modeler; bit 4 would also record it in the macro journal.
#include "KVOInterface.h"

class KVOZOLTServices;

class KVO_EXPORT KVOWoxActionServices {
 public:
  explicit KVOWoxActionServices(KVOZOLTServices& services) : _services(services) {}

  // Makes the feature the current feature of its part; answers 0 even when the part refuses.
  HRESULT SetAsCurrent(int flags);

 private:
  KVOZOLTServices& _services;
};
