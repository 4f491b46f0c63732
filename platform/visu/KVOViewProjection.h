#pragma once
// How a viewpoint puts the scene on a support of width by height pixels: the eye at the viewpoint's
// origin looks along its sight with its up direction upwards (made square to the sight); a parallel
// projection shows 2 / zoom model units across the shorter side, a conic one its angle. Pixels count
// from the top left corner, rows downwards. What the renderer draws and where a pick looks are both
// placed by it.
class KVO3DViewpoint;

class KVOViewProjection {
 public:
  KVOViewProjection(const KVO3DViewpoint& viewpoint, double width, double height);

  // The pixel of a point of the scene (x to the right, y downwards) and its depth along the sight; false
  // for a point behind the eye of a conic projection or beyond the numbers.
  bool Project(double px, double py, double pz, double& x, double& y, double& depth) const;
  // The unit sight direction.
  void GetSight(double& x, double& y, double& z) const;

 private:
  double _w, _h;
  double _eye[3], _forward[3], _up[3], _right[3];
  bool _conic = false;
  double _scale = 1;
};
