#pragma once
// How lists of values decide that two elements are the same. Handles compare by the identity of the
// object they stand for (their operator== does that), so a list finds an object through any interface.
// Key gives what equal elements share, for lookups by hashing: two elements are equal exactly when
// their keys are.
template <class T>
struct KVOListValEquality {
  static bool Equal(const T& a, const T& b) { return a == b; }
  static const T& Key(const T& a) { return a; }
};
