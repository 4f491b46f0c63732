#pragma once
// Registers a component class for as long as it lives: a static one in a library registers at load and
// unregisters at unload, before the library's code goes.
#include <string>

#include "KVOInstantiateComponent.h"

class KVOComponentRegistrar {
 public:
  KVOComponentRegistrar(const char* name, KVOComponentCreator create, bool shared = false)
      : _name(name), _create(create) {
    KVORegisterComponentClass(name, create, shared);
  }
  ~KVOComponentRegistrar() { KVOUnregisterComponentClass(_name.c_str(), _create); }
  KVOComponentRegistrar(const KVOComponentRegistrar&) = delete;
  KVOComponentRegistrar& operator=(const KVOComponentRegistrar&) = delete;

 private:
  std::string _name;
  KVOComponentCreator _create;
};
