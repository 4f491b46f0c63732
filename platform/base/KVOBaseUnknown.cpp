#include "KVOBaseUnknown.h"

#include <algorithm>
#include <utility>

#include "KVOCallbackManager.h"
#include "KVOCheck.h"
#include "KVODictionary.h"
#include "KVOWeakBlock.h"

constexpr IID IID_KVOBaseUnknown = IID::FromText("{00000000-0000-0000-C000-000000000046}");
constexpr IID CLSID_KVOBaseUnknown = IID::FromText("{3E5F7A20-4B1C-4D8E-9F60-7C2A1B3D4E5F}");

namespace {
long g_live = 0;
// The object whose data extension is being made: the extension is its extension from its first line, so
// that its constructor reaches the object it extends.
KVOBaseUnknown* g_extending = nullptr;
}  // namespace

struct KVOBaseUnknown::Store {
  std::vector<std::pair<const KVOMetaClass*, KVOBaseUnknown*>> extensions;
  struct TieEntry {
    IID iid;
    KVOBaseUnknown* tie;
    void* itf;
  };
  std::vector<TieEntry> ties;
  struct Answer {
    IID iid;
    void* itf;
  };
  unsigned answersGeneration = 0;
  std::vector<Answer> answers;
  KVOCallbackManager* callbacks = nullptr;
};

KVOMetaClass* KVOBaseUnknown::MetaObject() {
  static KVOMetaClass meta("KVOBaseUnknown", KVOClassKind::Implementation, nullptr, {}, "KVOPlatform",
                           nullptr);
  return &meta;
}

KVOBaseUnknown::KVOBaseUnknown() {
  ++g_live;
  if (g_extending) {
    // The first component made is the extension itself (its bases come first); what it makes is not.
    _extended = g_extending;
    _role = Role::DataExtension;
    g_extending = nullptr;
  }
}
KVOBaseUnknown::KVOBaseUnknown(const KVOBaseUnknown&) {
  ++g_live;
}

KVOBaseUnknown::~KVOBaseUnknown() {
  KVO_CHECK_MSG(_refCount == 0 || _destroying || _role == Role::DataExtension,
                "component destroyed while references remain");
  DestroyExtensions();
  DetachWeak();
  --g_live;
}

void KVOBaseUnknown::DetachWeak() {
  if (!_weak) return;
  _weak->object = nullptr;
  if (_weak->weakRefs == 0) delete _weak;
  _weak = nullptr;
}

long KVOBaseUnknown::LiveCount() {
  return g_live;
}

KVOMetaClass* KVOBaseUnknown::GetMetaObject() const {
  return MetaObject();
}

const char* KVOBaseUnknown::IsA() const {
  return GetMetaObject()->GetName();
}

int KVOBaseUnknown::IsAKindOf(const char* name) const {
  return name && GetMetaObject()->IsAKindOf(name) ? 1 : 0;
}

int KVOBaseUnknown::IsEqual(KVOBaseUnknown* other) {
  if (!other) return 0;
  return GetImpl(0) == other->GetImpl(0) ? 1 : 0;
}

int KVOBaseUnknown::IsNull() {
  KVOBaseUnknown* object = GetImpl(0);
  return object == this ? 0 : object->IsNull();
}

KVOBaseUnknown* KVOBaseUnknown::GetImpl(int flag) {
  if (!_extended) return this;
  // A tie stands for its implementation instance; an extension is that instance.
  if (flag == 1) return _role == Role::Tie ? _extended->GetImpl(1) : this;
  return _extended->GetImpl(0);
}

void KVOBaseUnknown::ChangeComponentState(KVOComponentState, KVOComponentState,
                                          const KVOSysChangeComponentStateContext*) {}

void* KVOBaseUnknown::QueryOwnInterface(const IID&) {
  return nullptr;
}

HRESULT KVOBaseUnknown::QueryInterface(const IID& iid, void** out) {
  if (!out) return E_INVALIDARG;
  *out = nullptr;
  if (_extended) return _extended->QueryInterface(iid, out);
  if (iid == IID_KVOBaseUnknown) {
    AddRef();
    *out = this;
    return S_OK;
  }
  // Kept answers come from the dictionary only, so they never hide an interface of the class itself.
  if (void* kept = FindKeptAnswer(iid, KVODictionary::Generation())) {
    AddRef();
    *out = kept;
    return S_OK;
  }
  if (void* own = QueryOwnInterface(iid)) {
    AddRef();
    *out = own;
    return S_OK;
  }
  return KVODictionary::Query(this, iid, out);
}

ULONG KVOBaseUnknown::Release() {
  if (_role == Role::DataExtension) return _extended->Release();
  if (_refCount == 0) {
    KVO_CHECK_MSG(false, "Release of a component without references");
    return 0;
  }
  ULONG left = --_refCount;
  if (left == 0 && !_destroying) {
    _destroying = true;
    DetachWeak();
    // Extensions may still reach their object while they go, so they go first.
    DestroyExtensions();
    KVOBaseUnknown* extended = (_role == Role::CodeExtension || _role == Role::Tie) ? _extended : nullptr;
    delete this;
    if (extended) extended->Release();
  }
  return left;
}

void KVOBaseUnknown::DestroyExtensions() {
  if (!_store) return;
  // An extension going may release the last reference another extension holds: take them one at a time.
  while (!_store->extensions.empty()) {
    KVOBaseUnknown* ext = _store->extensions.back().second;
    _store->extensions.pop_back();
    if (!ext) continue;
    ext->ChangeComponentState(KVOComponentStateAlive, KVOComponentStateDestroyed, nullptr);
    ext->_destroying = true;
    delete ext;
  }
  if (_store->callbacks) _store->callbacks->Destroy();
  _store->callbacks = nullptr;
  delete _store;
  _store = nullptr;
  _keptInStore = 0;
}

void KVOBaseUnknown::ChangeExtensionsState(KVOComponentState oldState, KVOComponentState newState) {
  if (!_store) return;
  // A state change may release what holds other extensions: walk a copy.
  std::vector<KVOBaseUnknown*> extensions;
  for (auto& entry : _store->extensions)
    if (entry.second) extensions.push_back(entry.second);
  for (KVOBaseUnknown* ext : extensions) ext->ChangeComponentState(oldState, newState, nullptr);
}

void KVOBaseUnknown::BecomeExtensionOf(KVOBaseUnknown* object, Role role) {
  _extended = object;
  _role = role;
  if (role == Role::CodeExtension || role == Role::Tie) object->AddRef();
}

KVOBaseUnknown* KVOBaseUnknown::GetExtension(const KVOMetaClass* meta, bool create) {
  // An extension being made is listed without an instance: a query its constructor makes on the object
  // finds none rather than making a second one.
  if (_store)
    for (auto& [m, ext] : _store->extensions)
      if (m == meta) return ext;
  if (!create) return nullptr;
  if (!_store) _store = new Store;
  _store->extensions.emplace_back(meta, nullptr);
  auto settle = [this, meta](KVOBaseUnknown* made) {
    auto& list = _store->extensions;
    for (auto it = list.begin(); it != list.end(); ++it) {
      if (it->first != meta || it->second) continue;
      if (made)
        it->second = made;
      else
        list.erase(it);
      return;
    }
  };
  KVOBaseUnknown* ext = nullptr;
  try {
    g_extending = this;
    ext = meta->CreateInstance();
  } catch (...) {
    g_extending = nullptr;
    settle(nullptr);
    throw;
  }
  g_extending = nullptr;
  settle(ext);
  if (!ext) return nullptr;
  ext->BecomeExtensionOf(this, Role::DataExtension);
  return ext;
}

void* KVOBaseUnknown::FindTie(const IID& iid, KVOBaseUnknown** tie) const {
  if (_store)
    for (const auto& e : _store->ties)
      if (e.iid == iid) {
        if (tie) *tie = e.tie;
        return e.itf;
      }
  return nullptr;
}

void KVOBaseUnknown::RegisterTie(const IID& iid, KVOBaseUnknown* tie, void* itf) {
  if (!_store) _store = new Store;
  _store->ties.push_back({iid, tie, itf});
}

void KVOBaseUnknown::UnregisterTie(const IID& iid, KVOBaseUnknown* tie) {
  if (!_store) return;
  std::erase_if(_store->ties, [&](const auto& e) { return e.iid == iid && e.tie == tie; });
}

void* KVOBaseUnknown::FindKeptAnswerInStore(const IID& iid, unsigned generation) const {
  if (_store->answersGeneration != generation) return nullptr;
  for (const auto& a : _store->answers)
    if (a.iid == iid) return a.itf;
  return nullptr;
}

void KVOBaseUnknown::KeepAnswer(const IID& iid, void* itf, unsigned generation) {
  if (_keptGeneration != generation || !_keptIid) {
    // The identifier's own static outlives the object; a caller's copy might not.
    if (const IID* stable = KVODictionary::StableIID(iid)) {
      _keptIid = stable;
      _keptItf = itf;
      _keptGeneration = generation;
      return;
    }
  }
  if (!_store) _store = new Store;
  if (_store->answersGeneration != generation) {
    _store->answers.clear();
    _store->answersGeneration = generation;
    _keptInStore = 0;
  }
  _store->answers.push_back({iid, itf});
  _keptInStore |= KeptBit(iid);
}

KVOCallbackManager* KVOBaseUnknown::GetCallbackManager(bool create) {
  if (_store && _store->callbacks) return _store->callbacks;
  if (!create) return nullptr;
  if (!_store) _store = new Store;
  _store->callbacks = new KVOCallbackManager(this);
  return _store->callbacks;
}

KVOWeakBlock* KVOBaseUnknown::GetWeakBlock() {
  if (!_weak) {
    _weak = new KVOWeakBlock;
    _weak->object = this;
  }
  return _weak;
}
