#pragma once
// Control block shared by an object and its weak references; it outlives the object while referenced.
class KVOBaseUnknown;

struct KVOWeakBlock {
  KVOBaseUnknown* object = nullptr;
  long weakRefs = 0;

  void Acquire() { ++weakRefs; }
  void Drop() {
    if (--weakRefs == 0 && object == nullptr) delete this;
  }
};
