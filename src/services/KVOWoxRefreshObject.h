#pragma once
// The object a refresh is built on: most refreshes name the implementation behind what they are given.
#include "KVOBaseUnknown.h"

inline KVOBaseUnknown* KVOWoxImplOf(const KVOBaseUnknown* object) {
  return object ? const_cast<KVOBaseUnknown*>(object)->GetImpl() : nullptr;
}
