/*
 * Keeps two selection flags in a setting controller shared by the process, made on the first call
 * of GetZukSettings and at the latest while this code loads. Reads turn any failure into "off",
 * and writes pass a scope check before they reach the repository.
 */
#include "KVOZukSettingsManager.h"

KVO_IMPLEMENT_CLASS(KVOZukSettingsManager, Implementation, KVOSysSettingController)

KVOZukSettingsManager::KVOZukSettingsManager()
    : KVOSysSettingController("KVOZukSettingsManager", RepositoryName(),
                              {{SelectNotDrawnGeo(), true, 0, SelectNotDrawnGeo()},
                               {SelectFutureGeo(), true, 0, SelectFutureGeo()}}) {}

namespace {
// Made at load time, so that no test or session sees it appear.
const bool kMadeAtLoad = (KVOZukSettingsManager::GetZukSettings(), true);
}  // namespace

KVOZukSettingsManager* KVOZukSettingsManager::GetZukSettings() {
  // A local static is ready even when another file's load-time code calls first; the lambda runs
  // once.
  static KVOZukSettingsManager* manager = [] {
    auto* m = new KVOZukSettingsManager();
    m->AddRef();  // the process's own reference
    return m;
  }();
  return manager;
}

bool KVOZukSettingsManager::IsSelectNotDrawnGeo() {
  unsigned char v = 0;
  // Both parts are needed: a failed read gives false, and so does a successful read of 0.
  return SUCCEEDED(ReadFlag(SelectNotDrawnGeo(), v)) && v;
}

bool KVOZukSettingsManager::IsSelectFutureGeo() {
  unsigned char v = 0;
  return SUCCEEDED(ReadFlag(SelectFutureGeo(), v)) && v;
}

HRESULT KVOZukSettingsManager::SetSelectNotDrawnGeo(bool value, int scope, bool publish) {
  // Any scope but 1 is refused before the write, so scope 2 changes and publishes nothing.
  return scope == 1 ? WriteSetting(SelectNotDrawnGeo(), value ? 1 : 0, publish) : E_INVALIDARG;
}

HRESULT KVOZukSettingsManager::SetSelectFutureGeo(bool value, int scope, bool publish) {
  return scope == 1 ? WriteSetting(SelectFutureGeo(), value ? 1 : 0, publish) : E_INVALIDARG;
}
