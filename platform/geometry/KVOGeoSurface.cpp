/*
 * One object serves five kinds of surface. The constructor fixes the kind, and QueryOwnInterface
 * then answers the interface of that kind and KVOGeometry, leaving other identifiers to the base
 * class. The kinds share their fields, so _radius means a length or a cone's half angle depending
 * on _kind.
 */
#include "KVOGeoSurface.h"

#include <cmath>
#include <cstring>

KVO_IMPLEMENT_CLASS(KVOGeoSurface, Implementation, KVOBaseUnknown)

KVOGeoSurface::KVOGeoSurface(KVOGeoContainer* factory, unsigned tag, Kind kind, const KVOMathPoint& origin,
                             const KVOMathPoint& direction, double radius, double minor)
    : KVOGeoObject(factory, tag), _kind(kind), _origin(origin), _radius(radius), _minor(minor) {
  // The direction is kept at unit length: (0, 3, 4) has length 5 and becomes (0, 0.6, 0.8). A zero
  // vector falls back to +z rather than dividing by zero.
  double n = std::sqrt(direction.x * direction.x + direction.y * direction.y + direction.z * direction.z);
  _direction =
      n > 0 ? KVOMathPoint(direction.x / n, direction.y / n, direction.z / n) : KVOMathPoint(0, 0, 1);
}

int KVOGeoSurface::KindOf(const char* surfaceType) {
  // The order must follow enum Kind, as the index stands for the enumerator: "Sphere" gives 2.
  static const char* const names[] = {"Cylinder", "Cone", "Sphere", "Torus", "Revolution"};
  for (int i = 0; surfaceType && i < 5; ++i)
    if (!std::strcmp(surfaceType, names[i])) return i;
  return -1;
}

HRESULT KVOGeoSurface::GetBoundingBox(KVOMathBox& box) {
  // Unbounded surfaces: the box of the defining sphere around the origin.
  double r = _kind == Torus ? _radius + _minor : _kind == Cone ? 0.0 : _radius;
  // A torus of radii 10 and 2 reaches 12 each way; a cone adds its apex alone.
  box.AddInPlace(KVOMathPoint(_origin.x - r, _origin.y - r, _origin.z - r));
  box.AddInPlace(KVOMathPoint(_origin.x + r, _origin.y + r, _origin.z + r));
  return S_OK;
}

void* KVOGeoSurface::QueryOwnInterface(const IID& iid) {
  // Each interface answered as itself: the kinds share KVOGeometry as a virtual base.
  if (iid == KVOGeometry::ClassId()) return static_cast<KVOGeometry*>(this);
  switch (_kind) {
    case Cylinder:
      if (iid == KVOCylinder::ClassId()) return static_cast<KVOCylinder*>(this);
      break;
    case Cone:
      if (iid == KVOCone::ClassId()) return static_cast<KVOCone*>(this);
      break;
    case Sphere:
      if (iid == KVOSphere::ClassId()) return static_cast<KVOSphere*>(this);
      break;
    case Torus:
      if (iid == KVOTorus::ClassId()) return static_cast<KVOTorus*>(this);
      break;
    case Revolution:
      if (iid == KVORevolutionSurface::ClassId()) return static_cast<KVORevolutionSurface*>(this);
      break;
  }
  return KVOBaseUnknown::QueryOwnInterface(iid);
}
