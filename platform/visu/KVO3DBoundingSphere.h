#pragma once
// The bounding element of a rep: a sphere, or infinite (never culled, never fitted to); a negative
// radius bounds nothing.
class KVO3DBoundingSphere {
 public:
  KVO3DBoundingSphere() = default;
  KVO3DBoundingSphere(const float center[3], float radius);
  void SetInfinite() { _infinite = true; }
  bool IsInfinite() const { return _infinite; }
  const float* GetCenter() const { return _center; }
  float GetRadius() const { return _radius; }

 private:
  float _center[3] = {0, 0, 0};
  float _radius = 0;
  bool _infinite = false;
};
