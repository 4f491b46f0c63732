#pragma once
// The tolerances of a geometric model, as a value: its resolution (the smallest length it tells apart)
// and the scale that multiplies every tolerance (1 for parts of ordinary size).
class KVOTolerance {
 public:
  KVOTolerance() = default;
  KVOTolerance(double resolution, double scale) : _resolution(resolution), _scale(scale) {}
  double GetResolution() const { return _resolution; }
  double GetScale() const { return _scale; }
  bool operator==(const KVOTolerance&) const = default;

 private:
  double _resolution = 1e-3;
  double _scale = 1.0;
};
