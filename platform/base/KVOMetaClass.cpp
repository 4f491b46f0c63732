#include "KVOMetaClass.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "KVODictionary.h"

namespace {
// Several libraries may register the same name (a late type and a class of that name never coexist);
// the latest registration wins, and an unregistration restores the previous one.
std::unordered_map<std::string, std::vector<KVOMetaClass*>>& Registry() {
  static auto* registry = new std::unordered_map<std::string, std::vector<KVOMetaClass*>>;
  return *registry;
}
}  // namespace

KVOMetaClass::KVOMetaClass(const char* name, KVOClassKind kind, KVOMetaClass* base,
                           std::vector<std::string> extended, const char* framework, Creator creator,
                           bool lateType)
    : _name(name),
      _kind(kind),
      _base(base),
      _extended(std::move(extended)),
      _framework(framework),
      _creator(creator),
      _lateType(lateType) {
  Registry()[_name].push_back(this);
  KVODictionary::Invalidate();
}

KVOMetaClass::~KVOMetaClass() {
  KVODictionary::ForgetMeta(this);
  auto it = Registry().find(_name);
  if (it != Registry().end()) {
    auto& v = it->second;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
    if (v.empty()) Registry().erase(it);
  }
  KVODictionary::Invalidate();
}

void KVOMetaClass::AddExtendedType(const std::string& lateType) {
  if (std::find(_extended.begin(), _extended.end(), lateType) != _extended.end()) return;
  _extended.push_back(lateType);
  KVODictionary::ExtendedTypeAdded(this, lateType);
}

bool KVOMetaClass::IsAKindOf(const char* name) const {
  for (const KVOMetaClass* m = this; m; m = m->_base) {
    if (std::strcmp(m->GetName(), name) == 0) return true;
    for (const std::string& t : m->_extended) {
      if (t == name) return true;
      const KVOMetaClass* lt = Find(t.c_str());
      if (lt && lt != m && lt->IsAKindOf(name)) return true;
    }
  }
  return false;
}

bool KVOMetaClass::IsAKindOf(const KVOMetaClass* other) const {
  if (!other) return false;
  for (const KVOMetaClass* m = this; m; m = m->_base)
    if (m == other) return true;
  return IsAKindOf(other->GetName());
}

KVOMetaClass* KVOMetaClass::Find(const char* name) {
  if (!name) return nullptr;
  auto it = Registry().find(name);
  return it == Registry().end() || it->second.empty() ? nullptr : it->second.back();
}

std::vector<KVOMetaClass*> KVOMetaClass::AllRegistered() {
  std::vector<KVOMetaClass*> all;
  for (auto& [name, v] : Registry())
    if (!v.empty()) all.push_back(v.back());
  std::sort(all.begin(), all.end(),
            [](auto* a, auto* b) { return std::strcmp(a->GetName(), b->GetName()) < 0; });
  return all;
}

KVOMetaClass* KVOMetaClass::DeclareLateType(const char* name, const char* baseName) {
  if (!name || !*name) return nullptr;
  KVOMetaClass* base = baseName && *baseName ? Find(baseName) : nullptr;
  if (baseName && *baseName && !base) return nullptr;
  if (KVOMetaClass* existing = Find(name)) {
    if (!existing->IsLateType()) return nullptr;
    if (!baseName || !*baseName) return existing;
    return existing->GetBase() == base ? existing : nullptr;
  }
  // Late types live as long as the process: objects of every library refer to them.
  static auto* lateTypes = new std::vector<KVOMetaClass*>;
  lateTypes->push_back(
      new KVOMetaClass(name, KVOClassKind::Implementation, base, {}, "KVOPlatform", nullptr, true));
  return lateTypes->back();
}
