#pragma once
// The guard of walks that may loop back on themselves (main inputs, owners): the first 99 steps pass
// freely, then the walk stops at the first object it meets again.
#include "KVOHandle.h"
#include "KVOInterface.h"
#include "KVOListValKVOBaseUnknown_var.h"
#include "KVOSysSimpleHashTable.h"

class KVO_EXPORT KVOWoxCheckRecursion {
 public:
  KVOWoxCheckRecursion() = default;
  ~KVOWoxCheckRecursion() = default;
  KVOWoxCheckRecursion(const KVOWoxCheckRecursion&) = delete;
  KVOWoxCheckRecursion& operator=(const KVOWoxCheckRecursion&) = delete;

  // S_OK when the object may be visited; E_FAIL for null, and from the 100th call for an object met
  // since the 100th.
  HRESULT AreDataValid(const KVOBaseUnknown_var& object);

 private:
  int _count = 0;
  // Held so that a visited object cannot go and leave its address to another; indexed for the lookups,
  // which a long walk makes at every step.
  KVOListValKVOBaseUnknown_var _visited;
  KVOSysSimpleHashTable _index;
};
