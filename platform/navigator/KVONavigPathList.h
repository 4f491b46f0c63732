#pragma once
// The navigator's result of a model-to-tree query (KVOINavigateObjectToGraph): paths of tree nodes,
// each held, in the order added.
#include <vector>

#include "KVOHandle.h"
#include "KVOPathElement.h"

class KVONavigPathList {
 public:
  KVONavigPathList();
  ~KVONavigPathList();
  KVONavigPathList(const KVONavigPathList&) = delete;
  KVONavigPathList& operator=(const KVONavigPathList&) = delete;

  // Holds the path; the flag is kept beside it (the objects pass 1). E_INVALIDARG for null.
  HRESULT Add(KVOPathElement* path, int flag);
  int Size() const { return static_cast<int>(_paths.size()); }
  // From 1; null outside.
  KVOPathElement* Get(int index) const;
  int GetFlag(int index) const;

 private:
  struct Entry {
    KVOClassHandle<KVOPathElement> path;
    int flag;
  };
  std::vector<Entry> _paths;
};
