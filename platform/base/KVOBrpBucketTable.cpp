/*
 * Keeps a hash map from cell tag to list position, so a lookup needs no scan of the list. Only the
 * step that follows a removal from the list walks the whole map.
 */
#include "KVOBrpBucketTable.h"

#include "KVOCheck.h"

KVOBrpBucketTable::KVOBrpBucketTable(int expectedSize) {
  if (expectedSize > 0) _positions.reserve(static_cast<std::size_t>(expectedSize));
}

int KVOBrpBucketTable::Insert(int tag, int position) {
  // 0 is the "not found" answer of Find, so it can never be stored.
  KVO_CHECK_MSG(position >= 1, "bucket table position must be 1 or more");
  if (position < 1) return 0;
  auto [it, added] = _positions.insert_or_assign(tag, position);
  return added ? 1 : 0;
}

int KVOBrpBucketTable::Find(int tag) const {
  auto it = _positions.find(tag);
  return it == _positions.end() ? 0 : it->second;
}

int KVOBrpBucketTable::Remove(int tag) {
  return _positions.erase(tag) ? 1 : 0;
}

void KVOBrpBucketTable::PositionRemoved(int position) {
  // With cells at positions 1, 2 and 3, removing 2 erases the second and turns 3 into 2. Erasing
  // already yields the next iterator, so only the other branch advances.
  for (auto it = _positions.begin(); it != _positions.end();) {
    if (it->second == position) {
      it = _positions.erase(it);
    } else {
      if (it->second > position) --it->second;
      ++it;
    }
  }
}
