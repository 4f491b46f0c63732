#pragma once
// The reps a pick went through, root first, with a cursor that a decode moves down one level at a time,
// and where the pick met the lowest rep: the point in that rep's own coordinates, the normal there (zero
// on a line or a point) and the placement of the rep in the scene, so that GetMatrix applied to
// GetIntersection gives the point in the scene.
#include "KVO4x4Matrix.h"
#include "KVOMathPointf.h"
#include "KVORepPath.h"

class KVOPickPath : public KVORepPath {
  KVO_DECLARE_CLASS
 public:
  KVOPickPath() = default;
  explicit KVOPickPath(const KVORepPath& reps) : KVORepPath(reps) {}

  void SetIntersection(const KVOMathPointf& point, const KVOMathPointf& normal, const KVO4x4Matrix& matrix) {
    _point = point, _normal = normal, _matrix = matrix, _met = true;
  }
  // 0 while the pick met no point (a path built otherwise).
  int HasIntersection() const { return _met ? 1 : 0; }
  const KVOMathPointf& GetIntersection() const { return _point; }
  const KVOMathPointf& GetNormal() const { return _normal; }
  const KVO4x4Matrix& GetMatrix() const { return _matrix; }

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
  KVOMathPointf _point{0.f, 0.f, 0.f}, _normal{0.f, 0.f, 0.f};
  KVO4x4Matrix _matrix;
  bool _met = false;
};
