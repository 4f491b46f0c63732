/*
 * Keeps an origin, a direction and a length, and hands the first two out as they were given. The
 * direction is not normalised here, so the length counts in multiples of it.
 */
#pragma once
// A line of the stand-in geometry, bounded for its box by a length along its direction.
#include "KVOGeoObject.h"
#include "KVOLine.h"

class KVOGeoLine : public KVOLine, public KVOGeoObject {
  KVO_DECLARE_CLASS
  KVO_OWN_INTERFACES(KVOGeoLine, KVOBaseUnknown, KVOLine)
 public:
  KVOGeoLine(KVOGeoContainer* factory, unsigned tag, const KVOMathPoint& origin,
             const KVOMathPoint& direction, double length)
      : KVOGeoObject(factory, tag), _origin(origin), _direction(direction), _length(length) {}
  unsigned GetPersistentTag() override { return GetTag(); }
  HRESULT GetBoundingBox(KVOMathBox& box) override {
    box.AddInPlace(_origin);
    // Origin (1, 0, 0), direction (0, 1, 0) and length 5 add the end point (1, 5, 0).
    box.AddInPlace(_origin + _direction * _length);
    return S_OK;
  }
  void GetOrigin(double& x, double& y, double& z) override { x = _origin.x, y = _origin.y, z = _origin.z; }
  void GetDirection(double& x, double& y, double& z) override {
    x = _direction.x, y = _direction.y, z = _direction.z;
  }

 private:
  KVOMathPoint _origin, _direction;
  double _length;
};
