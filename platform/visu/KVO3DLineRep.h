/*
 * Holds a segment's ends with its colour and thickness, and feeds the ends to the bounding
 * computation of KVO3DRep.
 */
#pragma once
// A line segment: two points, as six coordinates.
#include "KVO3DRep.h"

class KVO3DLineRep : public KVO3DRep {
  KVO_DECLARE_CLASS
 public:
  explicit KVO3DLineRep(const float points[6]);
  void SetColor(int index) { _colorIndex = index; }
  int GetColorIndex() const { return _colorIndex; }
  void SetThickness(int thickness) { _thickness = thickness; }
  int GetThickness() const { return _thickness; }
  const float* GetPoints() const { return _points; }
  std::string DescribeGeometry() const override;

 protected:
  // Appends without clearing, x y z per end: (0 0 0)-(2 0 0) leads to a sphere at (1 0 0) of
  // radius 1.
  void GetDrawnPoints(std::vector<float>& xyz) const override { xyz.insert(xyz.end(), _points, _points + 6); }

 private:
  float _points[6];
  int _colorIndex = 0;
  int _thickness = 1;
};
