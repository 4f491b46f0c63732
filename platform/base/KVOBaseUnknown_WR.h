#pragma once
// A weak reference: it answers the object while the object lives, and null once it is gone.
#include "KVOHandle.h"
#include "KVOWeakBlock.h"

class KVOBaseUnknown_WR {
 public:
  KVOBaseUnknown_WR() = default;
  KVOBaseUnknown_WR(KVOBaseUnknown* object) { Set(object); }
  KVOBaseUnknown_WR(const KVOBaseUnknown_WR& other) { Share(other._block); }
  KVOBaseUnknown_WR& operator=(const KVOBaseUnknown_WR& other) {
    if (this != &other) {
      KVOWeakBlock* old = _block;
      Share(other._block);
      if (old) old->Drop();
    }
    return *this;
  }
  KVOBaseUnknown_WR& operator=(KVOBaseUnknown* object) {
    KVOWeakBlock* old = _block;
    Set(object);
    if (old) old->Drop();
    return *this;
  }
  ~KVOBaseUnknown_WR() {
    if (_block) _block->Drop();
  }

  KVOBaseUnknown_var Get() const { return KVOBaseUnknown_var(Raw()); }
  // The object without a reference, or null.
  KVOBaseUnknown* Raw() const { return _block ? _block->object : nullptr; }
  bool IsNull() const { return Raw() == nullptr; }
  bool operator==(const KVOBaseUnknown_WR& other) const { return Raw() == other.Raw(); }

 private:
  // The reference follows the object an interface stands for, which outlives its ties.
  void Set(KVOBaseUnknown* object) {
    _block = nullptr;
    if (object) Share(object->GetImpl(0)->GetWeakBlock());
  }
  void Share(KVOWeakBlock* block) {
    _block = block;
    if (_block) _block->Acquire();
  }

  KVOWeakBlock* _block = nullptr;
};
