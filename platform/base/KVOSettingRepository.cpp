#include "KVOSettingRepository.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <unordered_map>

#include "KVOEnv.h"
#include "KVOTrace.h"

namespace {
const KVOTrace trace("Settings");

std::string SettingsDir() {
  if (const char* dir = KVOGetEnv("KVO_SETTINGS_DIR"); dir && *dir) return dir;
  if (const char* home = KVOGetEnv("HOME"); home && *home) return std::string(home) + "/.halvorn/settings";
  return "";
}

bool ValidKey(const char* key) {
  if (!key || !*key || *key == '#') return false;
  for (const char* c = key; *c; ++c)
    if (*c == '=' || *c == '\n' || *c == '\r') return false;
  return true;
}

std::string Escape(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\\') {
      out += "\\\\";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else {
      out += c;
    }
  }
  return out;
}

bool Unescape(const std::string& text, std::string& out) {
  out.clear();
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out += text[i];
      continue;
    }
    if (++i == text.size()) return false;
    switch (text[i]) {
      case '\\':
        out += '\\';
        break;
      case 'n':
        out += '\n';
        break;
      case 'r':
        out += '\r';
        break;
      default:
        return false;
    }
  }
  return true;
}

template <class Values, class Value>
void LoadFile(const std::string& path, Values& values) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    std::size_t eq = line.find('=');
    std::size_t colon = eq == std::string::npos ? eq : line.find(':', eq + 1);
    bool good = eq != std::string::npos && eq > 0 && colon != std::string::npos;
    if (good) {
      std::string key = line.substr(0, eq), type = line.substr(eq + 1, colon - eq - 1);
      std::string text = line.substr(colon + 1);
      if (type == "int") {
        int v = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
        good = ec == std::errc() && end == text.data() + text.size() && !text.empty();
        if (good) values[key] = Value(v);
      } else if (type == "bool") {
        good = text == "true" || text == "false";
        if (good) values[key] = Value(text == "true");
      } else if (type == "string") {
        std::string v;
        good = Unescape(text, v);
        if (good) values[key] = Value(std::move(v));
      } else {
        good = false;
      }
    }
    if (!good) trace.Print("%s:%d: line skipped", path.c_str(), number);
  }
}
}  // namespace

KVOSettingRepository* KVOSettingRepository::GetRepository(const char* name) {
  if (!name || !*name) return nullptr;
  std::string n(name);
  if (n == "." || n == ".." || n.find_first_of("/\\") != std::string::npos) return nullptr;
  static std::mutex registryLock;
  static auto* registry = new std::unordered_map<std::string, std::unique_ptr<KVOSettingRepository>>;
  std::lock_guard<std::mutex> guard(registryLock);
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
  _loaded = true;
  LoadFile<Values, Value>(KVOGetResourceDir() + "/settings/" + _name + ".KVOSetting", _admin);
  std::string path = GetFilePath();
  if (!path.empty()) LoadFile<Values, Value>(path, _user);
}

template <class T>
HRESULT KVOSettingRepository::Read(const char* key, T& value) {
  if (!key) return E_FAIL;
  std::lock_guard<std::mutex> guard(_lock);
  EnsureLoaded();
  for (const Values* layer : {&_user, &_admin}) {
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
  std::string text;
  HRESULT hr = Read(key, text);
  if (SUCCEEDED(hr)) value = KVOUnicodeString(std::move(text));
  return hr;
}

HRESULT KVOSettingRepository::Write(const char* key, Value value) {
  if (!ValidKey(key)) return E_INVALIDARG;
  std::lock_guard<std::mutex> guard(_lock);
  EnsureLoaded();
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
  EnsureLoaded();
  std::string path = GetFilePath();
  if (path.empty()) return E_FAIL;
  std::ostringstream text;
  text << "# " << _name << " settings\n";
  for (const auto& [key, value] : _user) {
    text << key << '=';
    if (const int* i = std::get_if<int>(&value)) {
      text << "int:" << *i;
    } else if (const bool* b = std::get_if<bool>(&value)) {
      text << "bool:" << (*b ? "true" : "false");
    } else {
      text << "string:" << Escape(std::get<std::string>(value));
    }
    text << '\n';
  }
  std::error_code ec;
  std::filesystem::path target(path);
  std::filesystem::create_directories(target.parent_path(), ec);
  // Written aside then renamed, so a failed save never leaves half a file.
  std::filesystem::path temp = target;
  temp += ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) return E_FAIL;
    out << text.str();
    out.close();
    if (!out) {
      std::filesystem::remove(temp, ec);
      return E_FAIL;
    }
  }
  std::filesystem::rename(temp, target, ec);
  if (ec) {
    std::filesystem::remove(temp, ec);
    return E_FAIL;
  }
  return S_OK;
}

HRESULT KVOSettingRepository::ResetToAdminValues() {
  std::lock_guard<std::mutex> guard(_lock);
  EnsureLoaded();
  _user.clear();
  return S_OK;
}

void KVOSettingRepository::Clear() {
  std::lock_guard<std::mutex> guard(_lock);
  _user.clear();
  _admin.clear();
  _loaded = false;
}
