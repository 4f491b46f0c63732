#pragma once
// An axis-aligned box. A new box is empty; an empty box answers 0 for every extremity, so lengths
// computed from it are 0 rather than infinite or undefined.
#include "KVOMathPlane.h"
#include "KVOMathPoint.h"

class KVOMathBox {
 public:
  KVOMathBox() = default;
  KVOMathBox(const KVOMathPoint& low, const KVOMathPoint& high);

  bool IsEmpty() const { return _empty; }
  void AddInPlace(const KVOMathPoint& p);
  void AddInPlace(const KVOMathBox& other);
  void GetExtremities(double& xmin, double& xmax, double& ymin, double& ymax, double& zmin,
                      double& zmax) const;
  KVOMathPoint GetLow() const { return _empty ? KVOMathPoint() : _low; }
  KVOMathPoint GetHigh() const { return _empty ? KVOMathPoint() : _high; }
  double GetDiagonalLength() const { return (GetHigh() - GetLow()).Norm(); }
  // The eight corners, x varying fastest, then y, then z; false (corners untouched) for an empty box.
  bool GetCorners(KVOMathPoint corners[8]) const;
  // An empty box meets nothing. Boxes meet when they overlap or lie within tolerance of each other.
  int IsIntersecting(const KVOMathPlane& plane) const;
  int IsIntersecting(const KVOMathBox& other, double tolerance = 0.0) const;
  // The square of the distance from the point to the box (0 inside); infinite for an empty box.
  double SquareDistanceTo(const KVOMathPoint& p) const;

 private:
  bool _empty = true;
  KVOMathPoint _low, _high;
};
