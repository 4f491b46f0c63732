#pragma once
// Handles (_var): hold one reference; built from any component they query their interface, and stay
// null when it is not answered. Two handles are equal when they stand for the same object.
#include <type_traits>
#include <utility>

#include "KVOBaseUnknown.h"
#include "KVOListValEquality.h"

struct KVONullVar {};
inline constexpr KVONullVar NULL_var{};

template <class I>
class KVOHandle {
 public:
  KVOHandle() = default;
  KVOHandle(KVONullVar) {}
  KVOHandle(std::nullptr_t) {}
  template <class J>
  KVOHandle(J* p) {
    Acquire(p);
  }
  KVOHandle(const KVOHandle& other) : _p(other._p) {
    if (_p) _p->AddRef();
  }
  KVOHandle(KVOHandle&& other) noexcept : _p(other._p) { other._p = nullptr; }
  template <class J>
  KVOHandle(const KVOHandle<J>& other) {
    Acquire(other.get());
  }
  ~KVOHandle() { Clear(); }

  KVOHandle& operator=(const KVOHandle& other) {
    if (this != &other) Reset(other._p);
    return *this;
  }
  KVOHandle& operator=(KVOHandle&& other) noexcept {
    if (this != &other) {
      Clear();
      _p = other._p;
      other._p = nullptr;
    }
    return *this;
  }
  template <class J>
  KVOHandle& operator=(J* p) {
    Reset(p);
    return *this;
  }
  template <class J>
  KVOHandle& operator=(const KVOHandle<J>& other) {
    Reset(other.get());
    return *this;
  }
  KVOHandle& operator=(KVONullVar) {
    Clear();
    return *this;
  }
  KVOHandle& operator=(std::nullptr_t) {
    Clear();
    return *this;
  }

  I* operator->() const { return _p; }
  operator I*() const { return _p; }
  I* get() const { return _p; }
  bool operator!() const { return _p == nullptr; }
  bool IsNull() const { return _p == nullptr; }

  // Hands the reference over to the caller and leaves the handle null.
  I* Detach() {
    I* p = _p;
    _p = nullptr;
    return p;
  }
  // Takes over a reference the caller already owns (an out pointer filled by QueryInterface).
  void Attach(I* p) {
    Clear();
    _p = p;
  }

 private:
  template <class J>
  void Acquire(J* p) {
    if (!p) return;
    if constexpr (std::is_base_of_v<I, J>) {
      _p = p;
      _p->AddRef();
    } else {
      void* out = nullptr;
      if (SUCCEEDED(static_cast<KVOBaseUnknown*>(p)->QueryInterface(I::ClassId(), &out)))
        _p = static_cast<I*>(out);
    }
  }
  template <class J>
  void Reset(J* p) {
    I* old = _p;
    _p = nullptr;
    Acquire(p);
    if (old) old->Release();
  }
  void Clear() {
    if (_p) {
      I* p = _p;
      _p = nullptr;
      p->Release();
    }
  }

  I* _p = nullptr;
};

inline KVOBaseUnknown* KVOIdentityOf(KVOBaseUnknown* p) {
  return p ? p->GetImpl(0) : nullptr;
}

// Handles in lists are the same when they stand for the same object.
template <class I>
struct KVOListValEquality<KVOHandle<I>> {
  static bool Equal(const KVOHandle<I>& a, const KVOHandle<I>& b) { return a == b; }
  static KVOBaseUnknown* Key(const KVOHandle<I>& a) { return KVOIdentityOf(a.get()); }
};

template <class I, class J>
bool operator==(const KVOHandle<I>& a, const KVOHandle<J>& b) {
  return KVOIdentityOf(a.get()) == KVOIdentityOf(b.get());
}
template <class I, class J>
bool operator!=(const KVOHandle<I>& a, const KVOHandle<J>& b) {
  return !(a == b);
}
template <class I>
bool operator==(const KVOHandle<I>& a, KVONullVar) {
  return a.IsNull();
}
template <class I>
bool operator!=(const KVOHandle<I>& a, KVONullVar) {
  return !a.IsNull();
}
template <class I>
bool operator==(const KVOHandle<I>& a, std::nullptr_t) {
  return a.IsNull();
}
template <class I>
bool operator!=(const KVOHandle<I>& a, std::nullptr_t) {
  return !a.IsNull();
}

using KVOBaseUnknown_var = KVOHandle<KVOBaseUnknown>;

// Handle on a concrete class (not an interface): keeps the object alive, never queries.
template <class T>
class KVOClassHandle {
 public:
  KVOClassHandle() = default;
  explicit KVOClassHandle(T* p) : _p(p) {
    if (_p) _p->AddRef();
  }
  KVOClassHandle(const KVOClassHandle& o) : KVOClassHandle(o._p) {}
  KVOClassHandle(KVOClassHandle&& o) noexcept : _p(o._p) { o._p = nullptr; }
  // The object held before goes last, once the handle holds the new one: its release may run code
  // that looks at the handle.
  KVOClassHandle& operator=(KVOClassHandle o) noexcept {
    std::swap(_p, o._p);
    return *this;
  }
  ~KVOClassHandle() {
    if (_p) _p->Release();
  }
  // Takes over a reference the caller already owns (one an operation handed over).
  void Attach(T* p) { *this = KVOClassHandle(p, 0); }
  T* operator->() const { return _p; }
  T* get() const { return _p; }
  explicit operator bool() const { return _p != nullptr; }

 private:
  KVOClassHandle(T* p, int) : _p(p) {}  // adopts p's reference
  T* _p = nullptr;
};
