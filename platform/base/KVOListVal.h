#pragma once
// List of values indexed from 1. An index outside the list is a programming error and throws
// std::out_of_range rather than reaching memory it does not own.
#include <algorithm>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

#include "KVOListValEquality.h"

template <class T>
class KVOListVal {
 public:
  using Comparator = int (*)(T*, T*);

  KVOListVal() = default;
  KVOListVal(const KVOListVal&) = default;
  KVOListVal(KVOListVal&&) noexcept = default;
  KVOListVal& operator=(const KVOListVal&) = default;
  KVOListVal& operator=(KVOListVal&&) noexcept = default;
  virtual ~KVOListVal() = default;

  int Size() const { return static_cast<int>(_items.size()); }

  void Append(const T& value) { _items.push_back(value); }
  void Append(const KVOListVal& other) {
    if (&other == this) {
      std::vector<T> copy(_items);
      _items.insert(_items.end(), copy.begin(), copy.end());
    } else {
      _items.insert(_items.end(), other._items.begin(), other._items.end());
    }
  }

  T& operator[](int position) { return _items[Check(position, Size())]; }
  const T& operator[](int position) const { return _items[Check(position, Size())]; }

  // Position of the first equal element at or after from, or 0.
  int Locate(const T& value, int from = 1) const {
    for (int i = std::max(from, 1); i <= Size(); ++i)
      if (KVOListValEquality<T>::Equal(_items[i - 1], value)) return i;
    return 0;
  }

  // Removes the first occurrence only; 1 when one was removed, else 0.
  int RemoveValue(const T& value) {
    int position = Locate(value);
    if (position == 0) return 0;
    _items.erase(_items.begin() + (position - 1));
    return 1;
  }

  void RemovePosition(int position) { _items.erase(_items.begin() + Check(position, Size())); }
  void RemoveAll() { _items.clear(); }

  // Keeps the first occurrence of each value, in order; returns how many were removed. One pass: the
  // values seen are looked up by the key that equal values share.
  int RemoveDuplicates() {
    using Equality = KVOListValEquality<T>;
    using Key = std::decay_t<decltype(Equality::Key(std::declval<const T&>()))>;
    std::unordered_set<Key> seen;
    seen.reserve(_items.size());
    std::vector<T> kept;
    kept.reserve(_items.size());
    for (T& item : _items)
      if (seen.insert(Equality::Key(item)).second) kept.push_back(std::move(item));
    int removed = Size() - static_cast<int>(kept.size());
    _items = std::move(kept);
    return removed;
  }

  // Position 1 puts the value in front; Size() + 1 appends it.
  void InsertAt(int position, const T& value) {
    _items.insert(_items.begin() + Check(position, Size() + 1), value);
  }

  // cmp answers -1, 0 or 1; elements it finds equal keep their order.
  void QuickSort(Comparator cmp) {
    std::stable_sort(_items.begin(), _items.end(), [cmp](const T& a, const T& b) {
      return cmp(const_cast<T*>(&a), const_cast<T*>(&b)) < 0;
    });
  }

  void Swap(int i, int j) { std::swap(_items[Check(i, Size())], _items[Check(j, Size())]); }

  auto begin() { return _items.begin(); }
  auto end() { return _items.end(); }
  auto begin() const { return _items.begin(); }
  auto end() const { return _items.end(); }

 private:
  static std::size_t Check(int position, int last) {
    if (position < 1 || position > last)
      throw std::out_of_range("list position " + std::to_string(position) + " outside 1.." +
                              std::to_string(last));
    return static_cast<std::size_t>(position - 1);
  }

  std::vector<T> _items;
};
