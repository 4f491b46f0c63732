#pragma once
// Hands out product instances one by one; Next fails at the end, and keeps failing.
#include "KVOListValKVOBaseUnknown_var.h"
#include "KVOTypes.h"

class KVOPrdInstanceIterator {
 public:
  explicit KVOPrdInstanceIterator(KVOListValKVOBaseUnknown_var instances)
      : _instances(std::move(instances)) {}
  virtual ~KVOPrdInstanceIterator() = default;
  KVOPrdInstanceIterator(const KVOPrdInstanceIterator&) = delete;
  KVOPrdInstanceIterator& operator=(const KVOPrdInstanceIterator&) = delete;

  // S_OK with the next instance; E_FAIL, instance null, past the last one.
  HRESULT Next(KVOBaseUnknown_var& instance);

 private:
  KVOListValKVOBaseUnknown_var _instances;
  int _next = 1;
};
