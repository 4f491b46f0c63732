#pragma once
// Named repositories of user settings, alive for the whole process. Two layers: the administrator's
// values, read-only, from <resource dir>/settings/<name>.KVOSetting, and the user's, from and to
// <settings dir>/<name>.KVOSetting (KVO_SETTINGS_DIR, else $HOME/.halvorn/settings). A read takes the
// user's value, else the administrator's. Files (KVOSettingFile) load on first access; bad lines are
// skipped. The administrator locks a key with "<key>.locked=bool:true" in his file: the key then reads
// his value only and refuses writes.
#include <mutex>
#include <string>

#include "KVOSettingFile.h"
#include "KVOTypes.h"
#include "KVOUnicodeString.h"

class KVOSettingRepository {
 public:
  // Null for a name that is empty or would leave the settings directory.
  static KVOSettingRepository* GetRepository(const char* name);
  // The same; the mode, creation flag and owner are the platform's and change nothing here.
  static KVOSettingRepository* GetRepository(const char* name, int, int, void*) {
    return GetRepository(name);
  }

  KVOSettingRepository(const KVOSettingRepository&) = delete;
  KVOSettingRepository& operator=(const KVOSettingRepository&) = delete;

  const char* GetName() const { return _name.c_str(); }

  // S_OK when the key holds a value of that type, E_FAIL otherwise (value untouched).
  HRESULT ReadSetting(const char* key, int& value);
  HRESULT ReadSetting(const char* key, bool& value);
  HRESULT ReadSetting(const char* key, KVOUnicodeString& value);
  // The number of values read into value, at most count: 1, or 0 (value untouched) when the key holds
  // no integer or count is below 1.
  int ReadSetting(const char* key, int& value, int count);
  // Whether the administrator locked the key.
  bool IsLocked(const char* key);

  // E_INVALIDARG for an empty key, or one with '=', a line break or a leading '#'; E_FAIL for a locked
  // key.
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
  bool IsLockedUnguarded(const std::string& key) const;

  std::string _name;
  std::mutex _lock;
  bool _loaded = false;
  Values _user;
  Values _admin;
};
