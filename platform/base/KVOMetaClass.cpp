/*
 * Keeps a process-wide registry of meta-descriptions by name and answers from it what a class is a
 * kind of. Constructing a meta-description registers it and gives it a number; destroying it
 * undoes both, and each invalidates the dictionary. Kind tests compare those numbers in a bit set,
 * which is gathered again once the dictionary's generation differs from the one it was gathered
 * for.
 */
#include "KVOMetaClass.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <unordered_map>

#include "KVODictionary.h"
#include "KVOKind.h"
#include "KVONameHash.h"

namespace {
// Several libraries may register the same name (a late type and a class of that name never coexist);
// the latest registration wins, and an unregistration restores the previous one.
using RegistryMap = std::unordered_map<std::string, std::vector<KVOMetaClass*>, KVONameHash, std::equal_to<>>;
// Allocated once and never deleted, so meta-descriptions that are static objects can still
// unregister while the process or a library shuts down.
RegistryMap& Registry() {
  static auto* registry = new RegistryMap;
  return *registry;
}

// Numbers of the meta-descriptions alive; those of the classes that went are given again first.
struct Indexes {
  std::vector<unsigned> freed;
  unsigned next = 0;
};
Indexes& IndexPool() {
  static auto* pool = new Indexes;
  return *pool;
}

// Takes the number freed last before a new one: with freed {2} and next 5, the calls give 2, then
// 5. Reuse keeps the bit sets short.
unsigned TakeIndex() {
  Indexes& pool = IndexPool();
  if (pool.freed.empty()) return pool.next++;
  unsigned index = pool.freed.back();
  pool.freed.pop_back();
  return index;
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
      _lateType(lateType),
      _index(TakeIndex()) {
  Registry()[_name].push_back(this);
  KVODictionary::Invalidate();
}

// Removes this registration wherever it stands among those of its name, so libraries may go in any
// order; the last one left is what Find then answers.
KVOMetaClass::~KVOMetaClass() {
  KVODictionary::ForgetMeta(this);
  auto it = Registry().find(_name);
  if (it != Registry().end()) {
    auto& v = it->second;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
    if (v.empty()) Registry().erase(it);
  }
  // The number may now go to another class while gathered sets still hold its bit, so the
  // invalidation has to follow.
  IndexPool().freed.push_back(_index);
  KVODictionary::Invalidate();
}

void KVOMetaClass::AddExtendedType(const std::string& lateType) {
  if (std::find(_extended.begin(), _extended.end(), lateType) != _extended.end()) return;
  _extended.push_back(lateType);
  KVODictionary::ExtendedTypeAdded(this, lateType);
}

// Walks the base chain of this class and of each late type reached, marking a bit per number. All
// registrations of a name are marked, not just the latest, so a test by pointer holds for
// whichever one the caller has.
void KVOMetaClass::GatherKinds() const {
  _kinds.clear();
  _unregisteredKinds.clear();
  std::vector<std::string_view> names;
  auto addName = [&](std::string_view name) {
    if (std::find(names.begin(), names.end(), name) != names.end()) return;
    names.push_back(name);
    auto it = Registry().find(name);
    if (it == Registry().end() || it->second.empty())
      _unregisteredKinds.emplace_back(name);
    else
      for (const KVOMetaClass* meta : it->second) {
        // Number 70 needs word 1, so the set grows to two words and bit 6 of the second is set.
        if (meta->_index / 64 >= _kinds.size()) _kinds.resize(meta->_index / 64 + 1);
        _kinds[meta->_index / 64] |= std::uint64_t(1) << (meta->_index % 64);
      }
  };
  // Late types extended by an extension bring their own inheritance; each is walked once, so types
  // that extend each other end the walk.
  std::vector<const KVOMetaClass*> toWalk{this}, walked;
  while (!toWalk.empty()) {
    const KVOMetaClass* start = toWalk.back();
    toWalk.pop_back();
    if (std::find(walked.begin(), walked.end(), start) != walked.end()) continue;
    walked.push_back(start);
    for (const KVOMetaClass* m = start; m; m = m->_base) {
      addName(m->_name);
      for (const std::string& t : m->_extended) {
        addName(t);
        // Only a registered late type has a chain to follow; an unregistered one was already kept
        // by name in addName.
        if (const KVOMetaClass* lt = Find(t.c_str()); lt && lt != m) toWalk.push_back(lt);
      }
    }
  }
  _kindsGeneration = KVODictionary::Generation();
}

bool KVOMetaClass::IsAKindOf(const char* name) const {
  if (!name) return false;
  if (const KVOMetaClass* meta = Find(name)) return IsAKindOf(meta);
  // A name without a meta-description can still match, as an extension may list a late type that
  // nobody has declared.
  return IsAKindOfUnregistered(name);
}

bool KVOMetaClass::IsAKindOfUnregistered(const char* name) const {
  if (_kindsGeneration != KVODictionary::Generation()) GatherKinds();
  for (const std::string& kind : _unregisteredKinds)
    if (kind == name) return true;
  return false;
}

bool KVOMetaClass::IsAKindOfOther(const KVOMetaClass* other) const {
  if (!other) return false;
  if (_kindsGeneration != KVODictionary::Generation()) GatherKinds();
  const unsigned index = other->_index;
  // The set is only as long as its highest number needs: with two words, number 130 falls in word
  // 2 and is answered false without reading it.
  return index / 64 < _kinds.size() && (_kinds[index / 64] >> (index % 64)) & 1;
}

KVOMetaClass* KVOMetaClass::Find(const char* name) {
  if (!name) return nullptr;
  auto it = Registry().find(std::string_view(name));
  return it == Registry().end() || it->second.empty() ? nullptr : it->second.back();
}

// One entry per name, the latest registration, sorted because the hash map has no order of its
// own.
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
  // A base must be declared before the types under it.
  if (baseName && *baseName && !base) return nullptr;
  if (KVOMetaClass* existing = Find(name)) {
    // The name already belongs to a class, which cannot double as a late type.
    if (!existing->IsLateType()) return nullptr;
    if (!baseName || !*baseName) return existing;
    // The first declaration fixes the base: a type first declared without one gives null when
    // declared again under a base.
    return existing->GetBase() == base ? existing : nullptr;
  }
  // Late types live as long as the process: objects of every library refer to them.
  static auto* lateTypes = new std::vector<KVOMetaClass*>;
  // The constructor registers the new type, so the next declaration of this name finds it above.
  lateTypes->push_back(
      new KVOMetaClass(name, KVOClassKind::Implementation, base, {}, "KVOPlatform", nullptr, true));
  return lateTypes->back();
}

KVOListValKVOString KVOMetaClass::ListOfSupportedClass(const char* interfaceName) {
  KVOListValKVOString classes;
  if (!interfaceName) return classes;
  for (const KVOBinding* b : KVODictionary::AllBindings())
    if (b->interfaceName && !std::strcmp(b->interfaceName, interfaceName) &&
        !classes.Locate(KVOString(b->implClass)))
      classes.Append(KVOString(b->implClass));
  return classes;
}
