/*
 * Makes the controller anew for each call and drops it when the call's handle goes out of scope.
 * One read returns a status and the other turns failure into 0, so a caller that must tell a
 * stored 0 from a failure needs the first.
 */
#include "KVOPartInfrastructureSetting.h"

#include "KVOHandle.h"
#include "KVOInstantiateComponent.h"
#include "KVOSysSettingController.h"

namespace {
KVOClassHandle<KVOSysSettingController> Controller() {
  void* out = nullptr;
  KVOClassHandle<KVOSysSettingController> held;
  if (FAILED(KVOInstantiateComponent("KVOZukPartInfrastructureSettingCtrl", IID_KVOBaseUnknown, &out)) ||
      !out)
    return held;
  auto* unknown = static_cast<KVOBaseUnknown*>(out);
  // The handle must take its reference before the next line gives one up, or the object could be
  // destroyed in between. A component of another class leaves the handle empty.
  held = KVOClassHandle<KVOSysSettingController>(dynamic_cast<KVOSysSettingController*>(unknown));
  unknown->Release();  // the instantiation's reference; the handle holds its own
  return held;
}
}  // namespace

bool KVOPartInfrastructureSetting::Available() {
  return bool(Controller());
}

HRESULT KVOPartInfrastructureSetting::Read(const char* name, int& value) {
  KVOClassHandle<KVOSysSettingController> controller = Controller();
  return controller ? controller->ReadSetting(name, value) : E_FAIL;
}

int KVOPartInfrastructureSetting::Read(const char* name) {
  int value = 0;
  return SUCCEEDED(Read(name, value)) ? value : 0;
}
