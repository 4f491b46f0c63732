#include "KVONameSet.h"

void KVONameSet::Clear() {
  _count = 0;
  // Its buckets are let go: clearing them for every later scope would cost as much as they hold.
  if (!_many.empty()) _many = {};
}

bool KVONameSet::Insert(std::string_view name) {
  if (!_many.empty()) return _many.emplace(name).second;
  for (size_t i = 0; i < _count; ++i)
    if (_few[i] == name) return false;
  if (_count == kFew) {
    _many.insert(_few.begin(), _few.end());
    _many.emplace(name);
    return true;
  }
  if (_count == _few.size())
    _few.emplace_back(name);
  else
    _few[_count].assign(name);
  ++_count;
  return true;
}
