/*
 * Holds one position with its symbol, colour and thickness, and feeds the position to the bounding
 * computation of KVO3DRep.
 */
#pragma once
// A point drawn with a symbol.
#include "KVO3DRep.h"

class KVO3DPointRep : public KVO3DRep {
  KVO_DECLARE_CLASS
 public:
  KVO3DPointRep(const float point[3], int symbol);
  void SetColor(int index) { _colorIndex = index; }
  int GetColorIndex() const { return _colorIndex; }
  void SetThickness(int thickness) { _thickness = thickness; }
  int GetSymbol() const { return _symbol; }
  const float* GetPoint() const { return _point; }
  std::string DescribeGeometry() const override;

 protected:
  // One triple gives a sphere of radius 0 at the point, which still counts as bounding something,
  // unlike radius -1.
  void GetDrawnPoints(std::vector<float>& xyz) const override { xyz.insert(xyz.end(), _point, _point + 3); }

 private:
  float _point[3];
  int _symbol;
  int _colorIndex = 0;
  int _thickness = 1;
};
