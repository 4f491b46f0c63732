/*
 * Reads feature catalogs and declares their types in the component model. Load reads a file, lets
 * Check validate the text into entries, then declares each entry and records its name in the
 * shared KnownTypes set. Check consults that set, so a catalog can build on those loaded before
 * it. FindType and IsKnown run LoadStandard first, so the standard types are present before a name
 * is looked up.
 */
#include "KVOFeatureCatalog.h"

#include <mutex>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

#include "KVOEnv.h"
#include "KVOMetaClass.h"
#include "KVORegularFile.h"

namespace {
// Types declared by the catalogs read so far; the platform's registry of feature types.
std::set<std::string>& KnownTypes() {
  // Built on first use, so it exists whenever a caller reaches it.
  static std::set<std::string> types;
  return types;
}

bool ValidName(const std::string& s) {
  if (s.empty() || s.size() > 128) return false;
  // The cast matters: isalnum is undefined for a negative char.
  for (char c : s)
    if (!(isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
  return true;
}

std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return "";
  size_t e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}
}  // namespace

bool KVOFeatureCatalog::Check(const std::string& text, const std::string& origin, Entries& entries,
                              std::string& error) {
  entries.clear();
  std::set<std::string> inFile;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    // Without a '#', find gives npos and substr keeps the whole line.
    line = Trim(line.substr(0, line.find('#')));
    if (line.empty()) continue;
    std::string name = line, base;
    size_t colon = line.find(':');
    if (colon != std::string::npos) {
      name = Trim(line.substr(0, colon));
      base = Trim(line.substr(colon + 1));
    }
    std::string where = origin + ":" + std::to_string(number) + ": ";
    // "Name :" fails here for its empty base, and "A : B : C" because the base would read "B : C".
    if (!ValidName(name) || (colon != std::string::npos && !ValidName(base))) {
      error = where + "expected \"Name\" or \"Name : Base\"";
      return false;
    }
    // The name itself joins inFile only further down, so a new type cannot be its own base, and a
    // base must stand on an earlier line or in an earlier catalog.
    if (!base.empty() && !inFile.count(base) && !KnownTypes().count(base)) {
      error = where + "base type " + base + " of " + name + " is not declared before it";
      return false;
    }
    // A type that exists already passes if it is a late type and the line gives the same base or
    // none.
    if (KVOMetaClass* existing = KVOMetaClass::Find(name.c_str())) {
      std::string existingBase = existing->GetBase() ? existing->GetBase()->GetName() : "";
      if (!existing->IsLateType() || (!base.empty() && existingBase != base)) {
        error = where + "type " + name + " is already declared otherwise";
        return false;
      }
    }
    if (!inFile.insert(name).second) {
      error = where + "type " + name + " is declared twice";
      return false;
    }
    entries.emplace_back(name, base);
  }
  return true;
}

bool KVOFeatureCatalog::Load(const std::string& path, std::string& error) {
  std::string text;
  if (!KVORegularFile::Read(path, kMaxBytes, text, error)) {
    error = "the feature catalog " + path + " " + error;
    return false;
  }
  // Checked whole before anything is declared, so a bad catalog leaves no half of it behind.
  Entries entries;
  if (!Check(text, path, entries, error)) return false;
  // Entries keep the order of the file, so a base is declared before the types built on it.
  for (auto& [name, base] : entries) {
    if (!KVOMetaClass::DeclareLateType(name.c_str(), base.empty() ? nullptr : base.c_str())) {
      error = path + ": type " + name + " could not be declared";
      return false;
    }
    KnownTypes().insert(name);
  }
  return true;
}

bool KVOFeatureCatalog::LoadStandard(std::string& error) {
  static std::once_flag once;
  static bool ok = false;
  static std::string firstError;
  // The outcome is kept for the process: after a failure, later calls answer the same error
  // without reading again. Ostrel.feat is read second and only if Literals.feat loaded, so it may
  // use the types declared there.
  std::call_once(once, [] {
    std::string dir = KVOGetResourceDir();
    ok = Load(dir + "/Literals.feat", firstError) && Load(dir + "/Ostrel.feat", firstError);
  });
  if (!ok) error = firstError;
  return ok;
}

KVOMetaClass* KVOFeatureCatalog::FindType(const char* name, std::string* error) {
  std::string loadError;
  if (!LoadStandard(loadError)) {
    if (error) *error = loadError;
    return nullptr;
  }
  // A late type declared by other means than a catalog counts as unknown here.
  if (!name || !KnownTypes().count(name)) {
    if (error)
      *error = std::string("unknown late type \"") + (name ? name : "") + "\" (not in a feature catalog)";
    return nullptr;
  }
  return KVOMetaClass::Find(name);
}

bool KVOFeatureCatalog::IsKnown(const char* name) {
  std::string ignored;
  // When the standard catalogs fail to load, every name is answered as unknown.
  return name && LoadStandard(ignored) && KnownTypes().count(name) > 0;
}
