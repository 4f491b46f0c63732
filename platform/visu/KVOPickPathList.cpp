#include "KVOPickPathList.h"

int KVOPickPathList::AddPath(KVORepPath* path) {
  if (!path || GetSize() >= _limit) return 0;
  _paths.emplace_back(path);
  return 1;
}

KVORepPath* KVOPickPathList::GetPath(int index) const {
  return index >= 1 && index <= GetSize() ? _paths[index - 1].get() : nullptr;
}

void KVOPickPathList::Reset() {
  // Released once the list is empty: a release may run code that looks at the list.
  std::vector<KVOClassHandle<KVORepPath>> old;
  old.swap(_paths);
}
