#include "KVOVrenkTreeSettingCtrl.h"

KVO_IMPLEMENT_CLASS(KVOVrenkTreeSettingCtrl, Implementation, KVOSysSettingController)

KVOVrenkTreeSettingCtrl::KVOVrenkTreeSettingCtrl()
    : KVOSysSettingController("KVOVrenkTreeSettingCtrl", "TreeSettings", {{"AutoExpand", true, 1}}) {}

KVOVrenkTreeSettingCtrl* KVOVrenkTreeSettingCtrl::Instance() {
  static KVOVrenkTreeSettingCtrl* controller = [] {
    auto* c = new KVOVrenkTreeSettingCtrl();
    c->AddRef();  // the process's own reference
    return c;
  }();
  return controller;
}

namespace {
// Made at load time, so that no test or session sees it appear.
const bool kMadeAtLoad = (KVOVrenkTreeSettingCtrl::Instance(), true);
}  // namespace

HRESULT GetKVOVrenkTreeSettingCtrl(const IID& iid, void** out) {
  if (!out) return E_INVALIDARG;
  return KVOVrenkTreeSettingCtrl::Instance()->QueryInterface(iid, out);
}
