#pragma once
// Named repositories of user settings, alive for the whole process. Two layers: the administrator's
// values, read-only, from <resource dir>/settings/<name>.KVOSetting, and the user's, from and to
// <settings dir>/<name>.KVOSetting (KVO_SETTINGS_DIR, else $HOME/.halvorn/settings). A read takes the
// user's value, else the administrator's. Files (KVOSettingFile) load on first access; bad lines are
// skipped.
#include <mutex>
#include <string>

#include "KVOSettingFile.h"
#include "KVOTypes.h"
#include "KVOUnicodeString.h"

class KVOSettingRepository {
 public:
  // Null for a name that is empty or would leave the settings directory.
  static KVOSettingRepository* GetRepository(const char* name);

  KVOSettingRepository(const KVOSettingRepository&) = delete;
  KVOSettingRepository& operator=(const KVOSettingRepository&) = delete;

  const char* GetName() const { return _name.c_str(); }

  // S_OK when the key holds a value of that type, E_FAIL otherwise (value untouched).
  HRESULT ReadSetting(const char* key, int& value);
  HRESULT ReadSetting(const char* key, bool& value);
  HRESULT ReadSetting(const char* key, KVOUnicodeString& value);

  // E_INVALIDARG for an empty key, or one with '=', a line break or a leading '#'.
  HRESULT WriteSetting(const char* key, int value);
  HRESULT WriteSetting(const char* key, bool value);
  HRESULT WriteSetting(const char* key, const KVOUnicodeString& value);
  // Without it a text literal would be written as a bool.
  HRESULT WriteSetting(const char* key, const char* value) {
    return WriteSetting(key, KVOUnicodeString(value));
  }

  // Writes the user's values; E_FAIL when the directory or the file cannot be written.
  HRESULT SaveRepository();
  // Drops the user's values: reads answer the administrator's until new writes (saved on next save).
  HRESULT ResetToAdminValues();
  // Forgets everything in memory; the next access loads the files again.
  void Clear();

  // Where the user's values are saved; empty when no settings directory is known.
  std::string GetFilePath() const;

 private:
  using Value = KVOSettingFile::Value;
  using Values = KVOSettingFile::Values;

  explicit KVOSettingRepository(std::string name) : _name(std::move(name)) {}
  void EnsureLoaded();
  template <class T>
  HRESULT Read(const char* key, T& value);
  HRESULT Write(const char* key, Value value);

  std::string _name;
  std::mutex _lock;
  bool _loaded = false;
  Values _user;
  Values _admin;
};
