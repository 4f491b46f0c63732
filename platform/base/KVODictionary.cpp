#include "KVODictionary.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string_view>
#include <unordered_map>

#include "KVOBaseUnknown.h"
#include "KVOLibraryManager.h"
#include "KVOMetaClass.h"
#include "KVONameHash.h"

namespace {
struct DictionaryState {
  std::vector<const KVOBinding*> bindings;
  std::unordered_map<std::string, std::vector<const KVOBinding*>> byTarget;
  bool indexDirty = true;
  std::unordered_map<std::string, const IID*> interfaces;
  // From the dictionary files: interface, then type, to the library that binds it.
  std::unordered_map<IID, std::unordered_map<std::string, std::string, KVONameHash, std::equal_to<>>,
                     KVOIIDHash>
      fileIndex;
  bool filesRead = false;
  std::set<std::string> librariesTried;
  // Changes whenever the answer of the dictionary files may change (re-read, a library tried or gone).
  unsigned filesStamp = 1;
};

// Never destroyed: libraries unregister from their static destructors, which may run after ours.
DictionaryState& State() {
  static auto* state = new DictionaryState;
  return *state;
}

struct Candidate {
  const KVOBinding* binding;
  KVOMetaClass* implMeta;
};

struct Resolved {
  std::vector<Candidate> candidates;
  // The files stamp at which the dictionary files offered no library for this class and interface.
  unsigned noLibraryAt = 0;
};

// What one class of objects resolved, per interface, for the current generation.
struct MetaCache {
  unsigned generation = 0;
  std::unordered_map<IID, Resolved, KVOIIDHash> byIid;
  // A class of objects is mostly asked for one interface many times in a row.
  IID lastIid{};
  Resolved* last = nullptr;
};

void BuildIndex(DictionaryState& s) {
  s.byTarget.clear();
  for (const KVOBinding* b : s.bindings)
    for (const std::string& t : KVODictionary::TargetsOf(*b)) s.byTarget[t].push_back(b);
  s.indexDirty = false;
}

Resolved& Resolve(const KVOMetaClass* meta, const IID& iid) {
  auto* cache = static_cast<MetaCache*>(meta->_dictionaryCache);
  if (!cache) {
    cache = new MetaCache;
    meta->_dictionaryCache = cache;
  }
  if (cache->generation != KVODictionary::Generation()) {
    cache->byIid.clear();
    cache->last = nullptr;
    cache->generation = KVODictionary::Generation();
  }
  if (cache->last && cache->lastIid == iid) return *cache->last;
  auto found = cache->byIid.find(iid);
  if (found != cache->byIid.end()) {
    cache->lastIid = iid;
    cache->last = &found->second;
    return found->second;
  }
  DictionaryState& s = State();
  if (s.indexDirty) BuildIndex(s);
  std::vector<Candidate> candidates;
  // Newest registrations first within a type, most derived types first.
  for (const KVOMetaClass* m = meta; m; m = m->GetBase()) {
    auto it = s.byTarget.find(m->GetName());
    if (it == s.byTarget.end()) continue;
    for (auto b = it->second.rbegin(); b != it->second.rend(); ++b)
      if (*(*b)->iid == iid)
        if (KVOMetaClass* implMeta = KVOMetaClass::Find((*b)->implClass))
          candidates.push_back({*b, implMeta});
  }
  return cache->byIid.emplace(iid, Resolved{std::move(candidates)}).first->second;
}

void ReadFiles(DictionaryState& s) {
  s.filesRead = true;
  s.fileIndex.clear();
  namespace fs = std::filesystem;
  for (const std::string& dir : KVOLibraryManager::SearchPath()) {
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
      if (it->path().extension() != ".dico") continue;
      std::ifstream in(it->path());
      std::string line;
      while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string type, name, iidText, library;
        IID iid;
        if (!(fields >> type >> name >> iidText >> library) || !KVOParseIID(iidText, iid)) continue;
        s.fileIndex[iid].emplace(type, library);
      }
    }
  }
}

// The library that a dictionary file says binds iid for this class of objects, not loaded yet.
std::string LibraryToLoad(const KVOMetaClass* meta, const IID& iid) {
  DictionaryState& s = State();
  if (!s.filesRead) ReadFiles(s);
  auto types = s.fileIndex.find(iid);
  if (types == s.fileIndex.end()) return {};
  for (const KVOMetaClass* m = meta; m; m = m->GetBase()) {
    auto it = types->second.find(std::string_view(m->GetName()));
    if (it == types->second.end()) continue;
    if (KVOLibraryManager::IsLoaded(it->second.c_str()) || s.librariesTried.count(it->second)) continue;
    return it->second;
  }
  return {};
}

// The instance that implements the binding for this object; null when its class is unknown.
KVOBaseUnknown* ImplementationFor(KVOBaseUnknown* object, KVOMetaClass* implMeta) {
  switch (implMeta->GetKind()) {
    case KVOClassKind::DataExtension:
      return object->GetExtension(implMeta, true);
    case KVOClassKind::CodeExtension:
    case KVOClassKind::OtherExtension: {
      KVOBaseUnknown* ext = implMeta->CreateInstance();
      if (ext) ext->BecomeExtensionOf(object, KVOBaseUnknown::Role::CodeExtension);
      return ext;
    }
    case KVOClassKind::Implementation:
      return object;
  }
  return nullptr;
}
}  // namespace

void KVODictionary::Register(const KVOBinding* binding) {
  DictionaryState& s = State();
  s.bindings.push_back(binding);
  Invalidate();
}

void KVODictionary::Unregister(const KVOBinding* binding) {
  DictionaryState& s = State();
  std::erase(s.bindings, binding);
  Invalidate();
}

std::vector<std::string> KVODictionary::TargetsOf(const KVOBinding& binding) {
  KVOMetaClass* meta = KVOMetaClass::Find(binding.implClass);
  if (!meta) return {};
  if (meta->IsExtension()) return meta->GetExtendedTypes();
  return {meta->GetName()};
}

std::vector<const KVOBinding*> KVODictionary::AllBindings() {
  return State().bindings;
}

HRESULT KVODictionary::Query(KVOBaseUnknown* object, const IID& iid, void** out) {
  if (!out) return E_INVALIDARG;
  *out = nullptr;
  if (!object) return E_INVALIDARG;
  const unsigned generation = KVODictionary::Generation();
  const KVOMetaClass* meta = object->GetMetaObject();
  for (int attempt = 0; attempt < 2; ++attempt) {
    for (const Candidate& c : Resolve(meta, iid).candidates) {
      const KVOBinding* b = c.binding;
      if (b->precondition && b->precondition(object, &iid) != 1) continue;
      if (b->kind == KVOBindingKind::ChainedTie) {
        KVOBaseUnknown* tie = nullptr;
        if (void* itf = object->FindTie(iid, &tie)) {
          tie->AddRef();  // the caller's reference
          *out = itf;
          return S_OK;
        }
      }
      KVOBaseUnknown* impl = ImplementationFor(object, c.implMeta);
      if (!impl) continue;
      *out = b->factory(impl);
      if (*out) {
        // A data extension answering by itself gives the same pointer for the object's whole life.
        if (b->kind == KVOBindingKind::BOA && !b->precondition &&
            c.implMeta->GetKind() == KVOClassKind::DataExtension && KVODictionary::Generation() == generation)
          object->KeepAnswer(iid, *out, generation);
        return S_OK;
      }
      // A code extension made for nothing must still go.
      if (impl->GetRole() == KVOBaseUnknown::Role::CodeExtension && impl->GetRefCount() == 0) {
        impl->AddRef();
        impl->Release();
      }
    }
    if (attempt == 1) break;
    // Interfaces nobody offers are asked for again and again: remember the files had nothing.
    DictionaryState& s = State();
    Resolved& resolved = Resolve(meta, iid);
    if (resolved.noLibraryAt == s.filesStamp) break;
    std::string library = LibraryToLoad(meta, iid);
    if (library.empty()) {
      resolved.noLibraryAt = s.filesStamp;
      break;
    }
    s.librariesTried.insert(library);
    ++s.filesStamp;
    if (!KVOLibraryManager::Load(library.c_str())) break;
  }
  return E_NOINTERFACE;
}

void KVODictionary::RegisterInterfaceName(const char* name, const IID* iid) {
  State().interfaces[name] = iid;
}

void KVODictionary::UnregisterInterfaceName(const char* name) {
  State().interfaces.erase(name);
}

const IID* KVODictionary::FindInterface(const char* name) {
  auto& m = State().interfaces;
  auto it = m.find(name ? name : "");
  return it == m.end() ? nullptr : it->second;
}

const char* KVODictionary::InterfaceName(const IID& iid) {
  for (auto& [name, id] : State().interfaces)
    if (*id == iid) return name.c_str();
  return nullptr;
}

const IID* KVODictionary::StableIID(const IID& iid) {
  for (const KVOBinding* b : State().bindings)
    if (*b->iid == iid) return b->iid;
  return nullptr;
}

void KVODictionary::Invalidate() {
  DictionaryState& s = State();
  s.indexDirty = true;
  ++_generation;
}

void KVODictionary::ForgetMeta(const KVOMetaClass* meta) {
  delete static_cast<MetaCache*>(meta->_dictionaryCache);
  meta->_dictionaryCache = nullptr;
}

void KVODictionary::ExtendedTypeAdded(const KVOMetaClass*, const std::string&) {
  Invalidate();
}

void KVODictionary::ReloadFiles() {
  DictionaryState& s = State();
  s.filesRead = false;
  s.librariesTried.clear();
  ++s.filesStamp;
}
