#pragma once
// The component root. Query rules (identity, symmetry, stability):
// - querying any interface of an object for KVOBaseUnknown answers the object itself, so two pointers
//   stand for one object exactly when their GetImpl() are equal;
// - a query made on an extension or a tie is answered by the extended object, so every interface of
//   one object is reachable from every other;
// - once an interface is answered for an object it stays answered (bindings are only added at load).
// A data extension lives with its object and shares its reference count; a code extension and a tie
// have their own count and keep the object alive.
#include <cstdint>
#include <cstring>
#include <vector>

#include "KVOIID.h"
#include "KVOMetaClass.h"
#include "KVOTypes.h"

class KVOCallbackManager;
struct KVOWeakBlock;
class KVOSysChangeComponentStateContext;

extern const IID IID_KVOBaseUnknown;
// The class identifier of the component root, distinct from its interface's (ClassId): callers that
// name a class by it compare it; no query answers it.
extern const IID CLSID_KVOBaseUnknown;

enum KVOComponentState {
  KVOComponentStateCreated = 0,
  KVOComponentStateAlive = 1,
  KVOComponentStateDestroyed = 2
};

class KVOBaseUnknown {
 public:
  enum class Role { Plain, DataExtension, CodeExtension, Tie };

  KVOBaseUnknown();
  KVOBaseUnknown(const KVOBaseUnknown&);
  KVOBaseUnknown& operator=(const KVOBaseUnknown&) { return *this; }
  virtual ~KVOBaseUnknown();

  // Exactly S_OK with one reference in *out, or a failure code with *out null. Not virtual: what differs
  // between objects, extensions and ties is their role, which these follow.
  HRESULT QueryInterface(const IID& iid, void** out);
  ULONG AddRef() {
    if (_role == Role::DataExtension) return _extended->AddRef();
    return ++_refCount;
  }
  ULONG Release();

  // 0: the object an interface, tie or extension stands for. 1: the implementation instance behind it.
  // No reference is added.
  virtual KVOBaseUnknown* GetImpl(int flag = 0);

  virtual KVOMetaClass* GetMetaObject() const;
  const char* IsA() const;
  int IsAKindOf(const char* name) const;
  int IsAKindOf(const KVOMetaClass* meta) const { return meta && GetMetaObject()->IsAKindOf(meta) ? 1 : 0; }
  int IsAKindOf(const KVOKind& kind) const { return GetMetaObject()->IsAKindOf(kind) ? 1 : 0; }
  int IsEqual(KVOBaseUnknown* other);
  // 1 once the object an interface stands for was deleted from its model while still held (a removed
  // feature); an extension or tie answers for that object.
  virtual int IsNull();

  // The platform moves extensions to the destroyed state (2) before their object goes.
  virtual void ChangeComponentState(KVOComponentState oldState, KVOComponentState newState,
                                    const KVOSysChangeComponentStateContext* ctx);

  static KVOMetaClass* MetaObject();
  static const char* ClassName() { return "KVOBaseUnknown"; }
  static const IID& ClassId() { return IID_KVOBaseUnknown; }
  static bool IsOrDerives(const IID& iid) { return iid == IID_KVOBaseUnknown; }
  // The same, leaving out the root, which QueryInterface answers before any class is asked.
  static bool IsOrDerivesBelowRoot(const IID&) { return false; }

  // Components alive in the process; a test that ends with more than it began with leaked.
  static long LiveCount();

  ULONG GetRefCount() const { return _refCount; }
  Role GetRole() const { return _role; }

  // Tells the extensions of this object that it went from one state to another, without destroying
  // them (a model that goes while the object is still held elsewhere).
  void ChangeExtensionsState(KVOComponentState oldState, KVOComponentState newState);

  // Extension and tie bookkeeping, used by the interface dictionary and the generated ties.
  KVOBaseUnknown* GetExtension(const KVOMetaClass* meta, bool create);
  // The chained tie of this object for iid (its interface pointer), or null; no reference added.
  void* FindTie(const IID& iid, KVOBaseUnknown** tie = nullptr) const;
  void RegisterTie(const IID& iid, KVOBaseUnknown* tie, void* itf);
  void UnregisterTie(const IID& iid, KVOBaseUnknown* tie);
  void BecomeExtensionOf(KVOBaseUnknown* object, Role role);
  KVOBaseUnknown* ExtendedObject() const { return _extended; }

  // Answers of the dictionary that last as long as the object (its data extensions' own interfaces),
  // valid for one dictionary generation.
  void* FindKeptAnswer(const IID& iid, unsigned generation) const {
    if (_keptGeneration == generation && _keptIid && *_keptIid == iid) return _keptItf;
    return (_keptInStore & KeptBit(iid)) ? FindKeptAnswerInStore(iid, generation) : nullptr;
  }
  void KeepAnswer(const IID& iid, void* itf, unsigned generation);

  KVOCallbackManager* GetCallbackManager(bool create);
  KVOWeakBlock* GetWeakBlock();

 protected:
  // Interfaces the class itself derives from (answered without the dictionary); null when none.
  virtual void* QueryOwnInterface(const IID& iid);

 private:
  struct Store;
  // One bit of the identifier: most queries ask for an interface the store does not keep, and the bits
  // of those it keeps tell so without reaching the store.
  static std::uint32_t KeptBit(const IID& iid) {
    std::uint64_t w[2];
    std::memcpy(w, &iid, sizeof w);
    return std::uint32_t(1) << (((w[0] ^ w[1]) * 0x9E3779B97F4A7C15ull) >> 59);
  }
  void DestroyExtensions();
  void* FindKeptAnswerInStore(const IID& iid, unsigned generation) const;
  void DetachWeak();

  ULONG _refCount = 0;
  Role _role = Role::Plain;
  bool _destroying = false;
  // Answers beyond the first are kept in the store; these are the bits of their identifiers.
  std::uint32_t _keptInStore = 0;
  KVOBaseUnknown* _extended = nullptr;
  Store* _store = nullptr;
  KVOWeakBlock* _weak = nullptr;
  // The first kept answer sits in the object itself: one memory access less on the common query.
  const IID* _keptIid = nullptr;
  void* _keptItf = nullptr;
  unsigned _keptGeneration = 0;
};

// Answers the interfaces a class derives from, with their base interfaces but the root.
template <class Self, class... Interfaces>
void* KVOQueryOwn(Self* self, const IID& iid) {
  void* found = nullptr;
  ((found == nullptr && Interfaces::IsOrDerivesBelowRoot(iid) ? (found = static_cast<Interfaces*>(self))
                                                              : nullptr),
   ...);
  return found;
}

// Parent is the nearest base class that may answer interfaces of its own (KVOBaseUnknown at the root).
#define KVO_OWN_INTERFACES(Self, Parent, ...)                          \
 protected:                                                            \
  void* QueryOwnInterface(const IID& iid) override {                   \
    if (void* p = KVOQueryOwn<Self, __VA_ARGS__>(this, iid)) return p; \
    return Parent::QueryOwnInterface(iid);                             \
  }                                                                    \
                                                                       \
 private:

// The implementation object behind any interface, as a concrete class; null when it is another class.
template <class T>
T* KVOImplAs(KVOBaseUnknown* p, int flag = 1) {
  return p ? dynamic_cast<T*>(p->GetImpl(flag)) : nullptr;
}
