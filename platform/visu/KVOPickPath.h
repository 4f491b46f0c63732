#pragma once
// The reps a pick went through, root first, with a cursor that a decode moves down one level at a time.
#include "KVORepPath.h"

class KVOPickPath : public KVORepPath {
 public:
  KVOPickPath() = default;
  explicit KVOPickPath(const KVORepPath& reps) : KVORepPath(reps) {}

  // The rep under the cursor (the root at first); null on an empty path.
  KVORep* GetCurrentRep() const { return GetRep(_cursor); }
  // The rep just below the cursor, without moving; null at the lowest rep.
  KVORep* GetNextChildRep() const { return GetRep(_cursor + 1); }
  // Moves the cursor one level down and answers the rep there; null (cursor unchanged) at the lowest.
  KVORep* NextChildRep();
  void InitToTopRep() { _cursor = 0; }
  // The rep just above rep within the path; null for the root or a rep not on the path.
  KVORep* GetParentRep(KVORep* rep) const;
  void ReplaceLowestRep(KVORep* rep) { ReplaceAt(Size() - 1, rep); }

 private:
  int _cursor = 0;
};
