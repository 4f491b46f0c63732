#pragma once
// A plane of the stand-in geometry, bounded for its box by a size in its two directions.
#include "KVOGeoObject.h"
#include "KVOPlane.h"

class KVOGeoPlane : public KVOPlane, public KVOGeoObject {
  KVO_DECLARE_CLASS
  KVO_OWN_INTERFACES(KVOGeoPlane, KVOBaseUnknown, KVOPlane)
 public:
  KVOGeoPlane(KVOGeoContainer* factory, unsigned tag, const KVOMathPlane& plane, double size)
      : KVOGeoObject(factory, tag), _plane(plane), _size(size) {}
  unsigned GetPersistentTag() override { return GetTag(); }
  HRESULT GetBoundingBox(KVOMathBox& box) override {
    box.AddInPlace(_plane.origin);
    box.AddInPlace(_plane.origin + _plane.first * _size + _plane.second * _size);
    return S_OK;
  }
  KVOMathPlane GetMathPlane() override { return _plane; }

 private:
  KVOMathPlane _plane;
  double _size;
};
