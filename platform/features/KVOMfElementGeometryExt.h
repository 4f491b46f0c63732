#pragma once
// The geometry a 3D geometric element stands for, answered by the element itself: a point feature is a
// point, a line or axis feature a line, a plane feature a plane, each placed by the attributes its
// result is built from. Its box and tag are those of its result (nothing before it is computed).
#include "KVOLine.h"
#include "KVOMfExtension.h"
#include "KVOPlane.h"
#include "KVOPoint.h"

class KVOMfElementGeometryExt : public KVOPoint, public KVOLine, public KVOPlane, public KVOMfExtension {
  KVO_DECLARE_CLASS
 public:
  unsigned GetPersistentTag() override;
  HRESULT GetBoundingBox(KVOMathBox& box) override;
  KVOMathPoint GetMathPoint() override;
  void GetOrigin(double& x, double& y, double& z) override;
  void GetDirection(double& x, double& y, double& z) override;
  KVOMathPlane GetMathPlane() override;
};
