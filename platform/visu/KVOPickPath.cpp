/*
 * Steps a cursor down a path of reps, stopping at the lowest, and finds a rep's parent by
 * position.
 */
#include "KVOPickPath.h"

KVO_IMPLEMENT_CLASS(KVOPickPath, Implementation, KVORepPath)

KVORep* KVOPickPath::NextChildRep() {
  if (_cursor + 1 >= Size()) return nullptr;
  return GetRep(++_cursor);
}

KVORep* KVOPickPath::GetParentRep(KVORep* rep) const {
  for (int i = 1; i < Size(); ++i)
    if (GetRep(i) == rep) return GetRep(i - 1);
  return nullptr;
}
