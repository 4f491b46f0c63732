/*
 * Keeps one repository per name for the life of the process, each with a user layer and an
 * administrator layer of values. Each access takes the repository's lock, loads both files if that
 * is still to be done, and then works on the maps in memory. Writes and resets touch only the user
 * layer and reach the disk only through SaveRepository. The administrator's lock on a key is
 * looked up again at each read and write.
 */
#include "KVOSettingRepository.h"

#include <filesystem>
#include <memory>
#include <unordered_map>

#include "KVOEnv.h"
#include "KVORegularFile.h"
#include "KVOTrace.h"

namespace {
const KVOTrace trace("Settings");

std::string SettingsDir() {
  if (const char* dir = KVOGetEnv("KVO_SETTINGS_DIR"); dir && *dir) return dir;
  if (const char* home = KVOGetEnv("HOME"); home && *home) return std::string(home) + "/.halvorn/settings";
  return "";
}

// A file that cannot be read adds nothing: a repository without a file is empty.
void Load(const std::string& path, KVOSettingFile::Values& values) {
  std::string text, problem;
  if (KVORegularFile::Read(path, KVOSettingFile::kMaxBytes, text, problem))
    KVOSettingFile::Parse(text, path, values);
  else
    trace.Print("%s: %s", path.c_str(), problem.c_str());
}

// Refuses keys that the file format could not give back: '=' would end the key early, a line break
// would split the line, and a leading '#' would make it a comment.
bool ValidKey(const char* key) {
  if (!key || !*key || *key == '#') return false;
  for (const char* c = key; *c; ++c)
    if (*c == '=' || *c == '\n' || *c == '\r') return false;
  return true;
}

}  // namespace

KVOSettingRepository* KVOSettingRepository::GetRepository(const char* name) {
  if (!name || !*name) return nullptr;
  std::string n(name);
  // The name becomes part of a file name, so separators and the two dot names are refused.
  if (n == "." || n == ".." || n.find_first_of("/\\") != std::string::npos) return nullptr;
  static std::mutex registryLock;
  static auto* registry = new std::unordered_map<std::string, std::unique_ptr<KVOSettingRepository>>;
  std::lock_guard<std::mutex> guard(registryLock);
  // Creates an empty slot for a new name. The repository sits behind a unique_ptr and is never
  // removed, so the pointer handed out stays valid when the registry grows.
  auto& slot = (*registry)[n];
  if (!slot) slot.reset(new KVOSettingRepository(n));
  return slot.get();
}

std::string KVOSettingRepository::GetFilePath() const {
  std::string dir = SettingsDir();
  return dir.empty() ? dir : dir + "/" + _name + ".KVOSetting";
}

void KVOSettingRepository::EnsureLoaded() {
  if (_loaded) return;
  // Set before loading, so a missing or unreadable file is not tried again at each access; only
  // Clear allows another load. The caller holds _lock.
  _loaded = true;
  Load(KVOGetResourceDir() + "/settings/" + _name + ".KVOSetting", _admin);
  std::string path = GetFilePath();
  if (!path.empty()) Load(path, _user);
}

// The first layer that holds the key decides, and value is set only on success. With 7 from the
// user and 3 from the administrator an int read gives 7, or 3 once the key is locked, since the
// user layer is then passed over.
template <class T>
HRESULT KVOSettingRepository::Read(const char* key, T& value) {
  if (!key) return E_FAIL;
  std::lock_guard<std::mutex> guard(_lock);
  EnsureLoaded();
  const bool locked = IsLockedUnguarded(key);
  for (const Values* layer : {&_user, &_admin}) {
    if (locked && layer == &_user) continue;
    auto it = layer->find(key);
    if (it == layer->end()) continue;
    // A user's value of another type hides the administrator's all the same.
    if (const T* v = std::get_if<T>(&it->second)) {
      value = *v;
      return S_OK;
    }
    return E_FAIL;
  }
  return E_FAIL;
}

HRESULT KVOSettingRepository::ReadSetting(const char* key, int& value) {
  return Read(key, value);
}
HRESULT KVOSettingRepository::ReadSetting(const char* key, bool& value) {
  return Read(key, value);
}
HRESULT KVOSettingRepository::ReadSetting(const char* key, KVOUnicodeString& value) {
  // String values are stored as std::string, so the read asks for that type and converts only on
  // success.
  std::string text;
  HRESULT hr = Read(key, text);
  if (SUCCEEDED(hr)) value = KVOUnicodeString(std::move(text));
  return hr;
}

int KVOSettingRepository::ReadSetting(const char* key, int& value, int count) {
  return count >= 1 && SUCCEEDED(Read(key, value)) ? 1 : 0;
}

// Expects _lock held and the files loaded. Read and Write call this rather than IsLocked, which
// would take the non-recursive mutex a second time. A ".locked" value that is not a bool locks
// nothing.
bool KVOSettingRepository::IsLockedUnguarded(const std::string& key) const {
  auto it = _admin.find(key + ".locked");
  const bool* locked = it == _admin.end() ? nullptr : std::get_if<bool>(&it->second);
  return locked && *locked;
}

bool KVOSettingRepository::IsLocked(const char* key) {
  if (!key) return false;
  std::lock_guard<std::mutex> guard(_lock);
  EnsureLoaded();
  return IsLockedUnguarded(key);
}

HRESULT KVOSettingRepository::Write(const char* key, Value value) {
  if (!ValidKey(key)) return E_INVALIDARG;
  std::lock_guard<std::mutex> guard(_lock);
  EnsureLoaded();
  if (IsLockedUnguarded(key)) return E_FAIL;
  // Replaces any earlier value of the key, whatever its type.
  _user[key] = std::move(value);
  return S_OK;
}

HRESULT KVOSettingRepository::WriteSetting(const char* key, int value) {
  return Write(key, Value(value));
}
HRESULT KVOSettingRepository::WriteSetting(const char* key, bool value) {
  return Write(key, Value(value));
}
HRESULT KVOSettingRepository::WriteSetting(const char* key, const KVOUnicodeString& value) {
  return Write(key, Value(value.str()));
}

HRESULT KVOSettingRepository::SaveRepository() {
  std::lock_guard<std::mutex> guard(_lock);
  // Without loading first, saving an untouched repository would replace the user's file with an
  // empty one.
  EnsureLoaded();
  std::string path = GetFilePath();
  if (path.empty()) return E_FAIL;
  std::error_code ec;
  // The error code only keeps this from throwing; a directory that could not be made shows up as a
  // failed Replace.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  std::string problem;
  if (!KVORegularFile::Replace(path, KVOSettingFile::Format(_name, _user), problem)) {
    trace.Print("%s: %s", path.c_str(), problem.c_str());
    return E_FAIL;
  }
  return S_OK;
}

HRESULT KVOSettingRepository::ResetToAdminValues() {
  std::lock_guard<std::mutex> guard(_lock);
  // Loading first matters: otherwise the next access would load the file and bring the user's
  // values back.
  EnsureLoaded();
  _user.clear();
  return S_OK;
}

void KVOSettingRepository::Clear() {
  std::lock_guard<std::mutex> guard(_lock);
  _user.clear();
  _admin.clear();
  // Makes the next access read both files again; writes not yet saved are lost.
  _loaded = false;
}
