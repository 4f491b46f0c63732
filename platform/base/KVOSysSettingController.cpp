/*
 * Serves a fixed table of integer and flag settings, each with a default, on top of a named
 * repository. Reads and writes first find the setting in the table, then go to the repository
 * under the same name. A write or a reset compares the values before and after, and tells
 * subscribers only of settings whose value changed. Changes stay in memory until Commit saves
 * them.
 */
#include "KVOSysSettingController.h"

#include <cstring>

#include "KVOCallbackManager.h"
#include "KVOHandle.h"
#include "KVOSettingRepository.h"
#include "KVOSysSettingCtrlNotif.h"

KVO_IMPLEMENT_CLASS(KVOSysSettingController, Implementation, KVOBaseUnknown)

KVOSysSettingController::KVOSysSettingController(const char* name, const char* repository,
                                                 std::vector<Setting> settings)
    : _name(name), _repository(repository), _settings(std::move(settings)) {}

// The pointer returned points into _settings, so it holds only while that table is left alone.
// Names are compared exactly.
const KVOSysSettingController::Setting* KVOSysSettingController::Find(const char* name) const {
  if (!name) return nullptr;
  for (const Setting& s : _settings)
    if (std::strcmp(s.name, name) == 0) return &s;
  return nullptr;
}

KVOSettingRepository* KVOSysSettingController::Repository() const {
  return KVOSettingRepository::GetRepository(_repository);
}

// Tries the stored value as a bool, then as a number, then as text. A text is an error rather than
// a reason to use the default, which stands in only when neither layer has a value to offer.
HRESULT KVOSysSettingController::ReadSetting(const char* name, int& value) {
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

HRESULT KVOSysSettingController::ReadFlag(const char* name, unsigned char& value) {
  int read = 0;
  if (FAILED(ReadSetting(name, read))) return E_FAIL;
  value = read ? 1 : 0;
  return S_OK;
}

HRESULT KVOSysSettingController::GetSettingInfo(const char* name, KVOSettingInfo& info) const {
  const Setting* s = Find(name);
  KVOSettingRepository* repository = Repository();
  if (!s || !repository) return E_FAIL;
  info = KVOSettingInfo(_name, s->name);
  // The lock is read now, so the information does not follow a later change of it.
  info.SetLock(repository->IsLocked(s->name) ? 'r' : 'w');
  return S_OK;
}

KVOSysSettingCtrlNotif* KVOSysSettingController::MakeNotification(const Setting& setting) const {
  return new KVOSysSettingCtrlNotif(KVOSettingInfo(_name, setting.name));
}

// Sends one notification object twice: first under the event common to all settings, then under
// the setting's own event if it has one.
void KVOSysSettingController::Publish(const Setting& setting) {
  KVOClassHandle<KVOSysSettingCtrlNotif> n(MakeNotification(setting));
  GetDefaultCallbackManager(this)->DispatchCallbacks(Param_Updated(), n.get());
  if (setting.event) GetDefaultCallbackManager(this)->DispatchCallbacks(setting.event, n.get());
}

HRESULT KVOSysSettingController::Commit(int mode) {
  KVOSettingRepository* repository = Repository();
  // Mode 0 is the only one accepted.
  if (mode != 0) return E_INVALIDARG;
  return repository ? repository->SaveRepository() : E_FAIL;
}

HRESULT KVOSysSettingController::WriteSetting(const char* name, int value, bool publish) {
  const Setting* s = Find(name);
  KVOSettingRepository* repository = Repository();
  if (!s) return E_INVALIDARG;
  if (s->flag && value != 0 && value != 1) return E_INVALIDARG;
  if (!repository) return E_FAIL;
  // Read before the write, to tell a real change. Writing 5 over a default of 5 stores the value
  // but publishes nothing; if the old value could not be read, the write counts as a change.
  int before = 0;
  bool known = SUCCEEDED(ReadSetting(name, before));
  // The comparison yields a bool and so picks the bool overload; a flag is therefore stored as
  // true or false, even if it was a number before.
  HRESULT hr = s->flag ? repository->WriteSetting(name, value != 0) : repository->WriteSetting(name, value);
  // Covers a key the administrator locked; nothing is published then.
  if (FAILED(hr)) return E_FAIL;
  if (publish && (!known || before != value)) Publish(*s);
  return S_OK;
}

// Takes a snapshot of every setting, drops the user's values and reads again. A user's 7 over an
// administrator's 7 is no change, while a 7 that falls back to a default of 3 is published.
HRESULT KVOSysSettingController::ResetSettings() {
  KVOSettingRepository* repository = Repository();
  if (!repository) return E_FAIL;
  std::vector<int> before(_settings.size());
  std::vector<bool> known(_settings.size());
  for (std::size_t i = 0; i < _settings.size(); ++i)
    known[i] = SUCCEEDED(ReadSetting(_settings[i].name, before[i]));
  repository->ResetToAdminValues();
  std::vector<const Setting*> changed;
  for (std::size_t i = 0; i < _settings.size(); ++i) {
    int after = 0;
    bool readable = SUCCEEDED(ReadSetting(_settings[i].name, after));
    // A setting that becomes readable, or stops being so, counts as changed too. Changes are
    // collected before any is published, so a subscriber that writes a setting in response cannot
    // disturb the comparison.
    if (readable != known[i] || (readable && after != before[i])) changed.push_back(&_settings[i]);
  }
  // The table is the controller's own and fixed: a subscriber cannot change it under the loop.
  for (const Setting* s : changed) Publish(*s);
  return S_OK;
}
