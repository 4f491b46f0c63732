#pragma once
// An axis-aligned box. A new box is empty; an empty box answers 0 for every extremity, so lengths
// computed from it are 0 rather than infinite or undefined.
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

 private:
  bool _empty = true;
  KVOMathPoint _low, _high;
};
