/*
 * Keeps each path and its flag in one entry, so index 1 reads entry 0 for both.
 */
#include "KVONavigPathList.h"

KVONavigPathList::KVONavigPathList() = default;
KVONavigPathList::~KVONavigPathList() = default;

HRESULT KVONavigPathList::Add(KVOPathElement* path, int flag) {
  if (!path) return E_INVALIDARG;
  _paths.push_back({KVOClassHandle<KVOPathElement>(path), flag});
  return S_OK;
}

KVOPathElement* KVONavigPathList::Get(int index) const {
  if (index < 1 || index > Size()) return nullptr;
  return _paths[static_cast<std::size_t>(index - 1)].path.get();
}

int KVONavigPathList::GetFlag(int index) const {
  // An index outside also gives 0, the same answer as a path added with flag 0.
  if (index < 1 || index > Size()) return 0;
  return _paths[static_cast<std::size_t>(index - 1)].flag;
}
