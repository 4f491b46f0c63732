#pragma once
// The paths a pick went through, in the order the pick met them, each held with a reference, up to a
// limit of paths (1000 unless set).
#include <vector>

#include "KVOHandle.h"
#include "KVORepPath.h"

class KVOPickPathList {
 public:
  KVOPickPathList() = default;

  // A limit below 1 keeps the list empty.
  void SetMaxPickLimit(int limit) { _limit = limit; }
  int GetMaxPickLimit() const { return _limit; }
  // 1 when added; 0 for null or once the limit is reached.
  int AddPath(KVORepPath* path);
  int GetSize() const { return static_cast<int>(_paths.size()); }
  // From 1; null outside. No reference added.
  KVORepPath* GetPath(int index) const;
  // Empties the list; the limit stays.
  void Reset();

 private:
  int _limit = 1000;
  std::vector<KVOClassHandle<KVORepPath>> _paths;
};
