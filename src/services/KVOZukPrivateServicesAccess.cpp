#include "KVOZukPrivateServicesAccess.h"

#include "KVOObject.h"

namespace {
// The services object lives from load to unload, and the kept manager goes just before it, so that
// nothing of the library outlives the library.
KVOIWoxWindowManager* QueryWindowManager(KVOObject* services) {
  void* out = nullptr;
  return services->QueryInterface(IID_KVOIWoxWindowManager, &out) == S_OK
             ? static_cast<KVOIWoxWindowManager*>(out)
             : nullptr;
}

// The window manager is made at load too, so that it counts with what the library keeps while loaded;
// should its binding not be registered yet, it is made on first use.
struct ServicesAtLoad {
  ServicesAtLoad() : object(new KVOObject("KVOZukServices")) {
    object->AddRef();
    manager = QueryWindowManager(object);
  }
  ~ServicesAtLoad() {
    if (manager) manager->Release();
    manager = nullptr;
    object->Release();
  }
  KVOObject* object;
  KVOIWoxWindowManager* manager = nullptr;
};
ServicesAtLoad g_services;
}  // namespace

HRESULT KVOZukPrivateServicesAccess::GetWindowManager(KVOIWoxWindowManager*& manager) {
  manager = nullptr;
  if (!g_services.manager) g_services.manager = QueryWindowManager(g_services.object);
  if (!g_services.manager) return E_FAIL;
  manager = g_services.manager;
  manager->AddRef();
  return S_OK;
}
