#include "KVOZukPartInfrastructureSettingCtrl.h"

#include <cstring>
#include <iterator>

#include "KVOCallbackManager.h"
#include "KVOComponentRegistrar.h"
#include "KVODruPartInfrastructureNotification.h"
#include "KVOSettingRepository.h"

KVO_IMPLEMENT_CLASS(KVOZukPartInfrastructureSettingCtrl, Implementation, KVOBaseUnknown)
KVO_BOA(KVOIDruPartInfrastructureSettingAtt, KVOZukPartInfrastructureSettingCtrl)
KVO_BOA(KVOIDruProPartInfrastructureSettingAtt, KVOZukPartInfrastructureSettingCtrl)

namespace {
struct Setting {
  const char* name;
  bool flag;  // a boolean; otherwise any integer
  int byDefault;
};
// The names are those the change notification carries.
const Setting kSettings[] = {
    {"OnlyCurrentSolidSetInGeometry", true, 0},
    {"OnlyCurrentOperatedSolidSetInGeometry", true, 0},
    {"DisplayGeometryAfterCurrent", true, 0},
    {"ParametersInGeometry", true, 0},
    {"ConstraintsInGeometry", true, 0},
    {"ExternalReferencesNodeInTree", true, 0},
    {"ConstraintsNodeInTree", true, 0},
    {"ParametersNodeInTree", true, 0},
    {"RelationsNodeInTree", true, 0},
    {"HybridDesignMode", true, 0},
    {"UpdateMode", false, 1},
    {"StopUpdateOnError", true, 1},
    {"UpdateFollowUpDisplay", true, 0},
    {"SynchronizeLinksBeforeUpdate", true, 0},
    {"UpdateLinkedExternalReferences", true, 0},
};

const Setting* Find(const char* name) {
  if (!name) return nullptr;
  for (const Setting& s : kSettings)
    if (std::strcmp(s.name, name) == 0) return &s;
  return nullptr;
}

KVOBaseUnknown* Create() {
  return KVOZukPartInfrastructureSettingCtrl::Instance();
}
const KVOComponentRegistrar kRegistrar("KVOZukPartInfrastructureSettingCtrl", &Create);

// Made at load time, so that no test or session sees it appear.
const bool kMadeAtLoad = (KVOZukPartInfrastructureSettingCtrl::Instance(), true);
}  // namespace

KVOZukPartInfrastructureSettingCtrl* KVOZukPartInfrastructureSettingCtrl::Instance() {
  static KVOZukPartInfrastructureSettingCtrl* controller = [] {
    auto* c = new KVOZukPartInfrastructureSettingCtrl();
    c->AddRef();  // the process's own reference
    return c;
  }();
  return controller;
}

KVOSettingRepository* KVOZukPartInfrastructureSettingCtrl::Repository() {
  return KVOSettingRepository::GetRepository(RepositoryName());
}

HRESULT KVOZukPartInfrastructureSettingCtrl::ReadValue(const char* name, int& value) {
  const Setting* s = Find(name);
  KVOSettingRepository* repository = Repository();
  if (!s || !repository) return E_FAIL;
  bool flag = false;
  int number = 0;
  KVOUnicodeString text;
  if (SUCCEEDED(repository->ReadSetting(name, flag))) {
    value = flag ? 1 : 0;
  } else if (SUCCEEDED(repository->ReadSetting(name, number))) {
    // A boolean stored as a number is read as one only when it is 0 or 1.
    if (s->flag && number != 0 && number != 1) return E_FAIL;
    value = number;
  } else if (SUCCEEDED(repository->ReadSetting(name, text))) {
    return E_FAIL;
  } else {
    value = s->byDefault;
  }
  return S_OK;
}

HRESULT KVOZukPartInfrastructureSettingCtrl::ReadFlag(const char* name, unsigned char& value) {
  int read = 0;
  if (FAILED(ReadValue(name, read))) return E_FAIL;
  value = read ? 1 : 0;
  return S_OK;
}

HRESULT KVOZukPartInfrastructureSettingCtrl::WriteSetting(const char* name, int value) {
  const Setting* s = Find(name);
  KVOSettingRepository* repository = Repository();
  if (!s) return E_INVALIDARG;
  if (s->flag && value != 0 && value != 1) return E_INVALIDARG;
  if (!repository) return E_FAIL;
  int before = 0;
  bool known = SUCCEEDED(ReadValue(name, before));
  HRESULT hr = s->flag ? repository->WriteSetting(name, value != 0) : repository->WriteSetting(name, value);
  if (FAILED(hr)) return E_FAIL;
  if (!known || before != value) {
    KVOClassHandle<KVODruPartInfrastructureNotification> n(new KVODruPartInfrastructureNotification);
    n->AddChangedSetting(name);
    GetDefaultCallbackManager(this)->DispatchCallbacks(ChangeEvent(), n.get());
  }
  return S_OK;
}

HRESULT KVOZukPartInfrastructureSettingCtrl::ResetSettings() {
  KVOSettingRepository* repository = Repository();
  if (!repository) return E_FAIL;
  int before[std::size(kSettings)];
  bool known[std::size(kSettings)];
  for (std::size_t i = 0; i < std::size(kSettings); ++i)
    known[i] = SUCCEEDED(ReadValue(kSettings[i].name, before[i]));
  repository->ResetToAdminValues();
  KVOClassHandle<KVODruPartInfrastructureNotification> n(new KVODruPartInfrastructureNotification);
  for (std::size_t i = 0; i < std::size(kSettings); ++i) {
    int after = 0;
    bool readable = SUCCEEDED(ReadValue(kSettings[i].name, after));
    if (readable != known[i] || (readable && after != before[i])) n->AddChangedSetting(kSettings[i].name);
  }
  if (n->GetListOfChangedSettings().Size() > 0)
    GetDefaultCallbackManager(this)->DispatchCallbacks(ChangeEvent(), n.get());
  return S_OK;
}

HRESULT KVOZukPartInfrastructureSettingCtrl::GetOnlyCurrentSolidMode(unsigned char& v) {
  return ReadFlag("OnlyCurrentSolidSetInGeometry", v);
}
HRESULT KVOZukPartInfrastructureSettingCtrl::GetOnlyCurrentBodyMode(unsigned char& v) {
  return ReadFlag("OnlyCurrentOperatedSolidSetInGeometry", v);
}
HRESULT KVOZukPartInfrastructureSettingCtrl::GetFutureGeometryMode(unsigned char& v) {
  return ReadFlag("DisplayGeometryAfterCurrent", v);
}
HRESULT KVOZukPartInfrastructureSettingCtrl::GetParameterDisplayMode(unsigned char& v) {
  return ReadFlag("ParametersInGeometry", v);
}
HRESULT KVOZukPartInfrastructureSettingCtrl::GetConstraintsAndParametersUnderGeometry(unsigned char& v) {
  return ReadFlag("ConstraintsInGeometry", v);
}
HRESULT KVOZukPartInfrastructureSettingCtrl::GetExternalReferencesNodeInTree(unsigned char& v) {
  return ReadFlag("ExternalReferencesNodeInTree", v);
}
HRESULT KVOZukPartInfrastructureSettingCtrl::GetConstraintsNodeInTree(unsigned char& v) {
  return ReadFlag("ConstraintsNodeInTree", v);
}
HRESULT KVOZukPartInfrastructureSettingCtrl::GetParametersNodeInTree(unsigned char& v) {
  return ReadFlag("ParametersNodeInTree", v);
}
HRESULT KVOZukPartInfrastructureSettingCtrl::GetRelationsNodeInTree(unsigned char& v) {
  return ReadFlag("RelationsNodeInTree", v);
}
HRESULT KVOZukPartInfrastructureSettingCtrl::GetHybridDesignMode(unsigned char& v) {
  return ReadFlag("HybridDesignMode", v);
}
HRESULT KVOZukPartInfrastructureSettingCtrl::GetUpdateMode(int& v) {
  return ReadValue("UpdateMode", v);
}
HRESULT KVOZukPartInfrastructureSettingCtrl::GetStopUpdateOnError(unsigned char& v) {
  return ReadFlag("StopUpdateOnError", v);
}
HRESULT KVOZukPartInfrastructureSettingCtrl::GetUpdateFollowUpDisplay(unsigned char& v) {
  return ReadFlag("UpdateFollowUpDisplay", v);
}
HRESULT KVOZukPartInfrastructureSettingCtrl::GetSynchronizeLinksBeforeUpdate(unsigned char& v) {
  return ReadFlag("SynchronizeLinksBeforeUpdate", v);
}
HRESULT KVOZukPartInfrastructureSettingCtrl::GetUpdateLinkedExternalReferences(unsigned char& v) {
  return ReadFlag("UpdateLinkedExternalReferences", v);
}

HRESULT KVOZukPartInfrastructureSettingCtrl::SetOnlyCurrentSolidMode(unsigned char v) {
  return WriteSetting("OnlyCurrentSolidSetInGeometry", v ? 1 : 0);
}
HRESULT KVOZukPartInfrastructureSettingCtrl::SetOnlyCurrentBodyMode(unsigned char v) {
  return WriteSetting("OnlyCurrentOperatedSolidSetInGeometry", v ? 1 : 0);
}
HRESULT KVOZukPartInfrastructureSettingCtrl::SetFutureGeometryMode(unsigned char v) {
  return WriteSetting("DisplayGeometryAfterCurrent", v ? 1 : 0);
}
