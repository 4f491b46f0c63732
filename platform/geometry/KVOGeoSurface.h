#pragma once
// A surface of revolution of the stand-in geometry. It answers the interface of its kind only, so the
// kind tests of the callers work as with distinct classes.
#include "KVOCone.h"
#include "KVOCylinder.h"
#include "KVOGeoObject.h"
#include "KVORevolutionSurface.h"
#include "KVOSphere.h"
#include "KVOTorus.h"

class KVOGeoSurface : public KVOCylinder,
                      public KVOCone,
                      public KVOSphere,
                      public KVOTorus,
                      public KVORevolutionSurface,
                      public KVOGeoObject {
  KVO_DECLARE_CLASS
 public:
  enum Kind { Cylinder, Cone, Sphere, Torus, Revolution };
  // radius: the cylinder's, the sphere's, the torus's major one, or the cone's half angle; minor: the
  // torus's minor radius.
  KVOGeoSurface(KVOGeoContainer* factory, unsigned tag, Kind kind, const KVOMathPoint& origin,
                const KVOMathPoint& direction, double radius, double minor = 0.0);
  // The kind named as the cells of results name their surfaces ("Cylinder", ...); -1 for another.
  static int KindOf(const char* surfaceType);

  Kind GetKind() const { return _kind; }
  unsigned GetPersistentTag() override { return GetTag(); }
  HRESULT GetBoundingBox(KVOMathBox& box) override;
  void GetAxis(KVOMathPoint& origin, KVOMathPoint& direction) override {
    origin = _origin;
    direction = _direction;
  }
  double GetRadius() override { return _radius; }
  KVOMathPoint GetApex() override { return _origin; }
  double GetAngle() override { return _radius; }
  KVOMathPoint GetCenter() override { return _origin; }
  double GetMajorRadius() override { return _radius; }
  double GetMinorRadius() override { return _minor; }

 protected:
  void* QueryOwnInterface(const IID& iid) override;

 private:
  Kind _kind;
  KVOMathPoint _origin, _direction;
  double _radius, _minor;
};
