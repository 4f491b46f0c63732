#include "KVOZukPrivateServicesAccess.h"

#include "KVOObject.h"

namespace {
// The services object lives from load to unload, and the kept manager goes just before it, so that
// nothing of the library outlives the library. The window manager is made at load too, so that it
// counts with what the library keeps while loaded; should its binding not be registered yet, it is
// made on first use.
struct ServicesAtLoad {
  KVOClassHandle<KVOObject> object{new KVOObject("KVOZukServices")};
  KVOIWoxWindowManager_var manager{object.get()};
};
ServicesAtLoad g_services;
}  // namespace

HRESULT KVOZukPrivateServicesAccess::GetWindowManager(KVOIWoxWindowManager*& manager) {
  manager = nullptr;
  if (!g_services.manager) g_services.manager = g_services.object.get();
  if (!g_services.manager) return E_FAIL;
  manager = KVOIWoxWindowManager_var(g_services.manager).Detach();  // the caller's reference
  return S_OK;
}
