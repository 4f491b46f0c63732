#pragma once
// How lists of values decide that two elements are the same. Handles compare by the identity of the
// object they stand for (their operator== does that), so a list finds an object through any interface.
template <class T>
struct KVOListValEquality {
  static bool Equal(const T& a, const T& b) { return a == b; }
};
