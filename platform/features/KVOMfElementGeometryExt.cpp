/*
 * Lets a point, line or plane feature serve as its own geometry. The position is read in
 * GetMathPoint alone, and the origins of lines and planes go through it, while tag and box come
 * from the computed result.
 */
#include "KVOMfElementGeometryExt.h"

#include "KVOKind.h"

namespace {
int IsPoint(KVOBaseUnknown* o, const IID*) {
  return KVOSpecFeature::IsFeatureOfType(o, "GSMPoint"_kind);
}
int IsLine(KVOBaseUnknown* o, const IID*) {
  return KVOSpecFeature::IsFeatureOfType(o, "GSMLine"_kind) ||
         KVOSpecFeature::IsFeatureOfType(o, "GSMAxis"_kind) ||
         KVOSpecFeature::IsFeatureOfType(o, "FeatureAXIS"_kind);
}
int IsPlane(KVOBaseUnknown* o, const IID*) {
  return KVOSpecFeature::IsFeatureOfType(o, "GSMPlane"_kind);
}
}  // namespace

KVO_IMPLEMENT_EXTENSION(KVOMfElementGeometryExt, CodeExtension, KVOBaseUnknown, "GeometricalElement3D")
KVO_BOA_IF(KVOPoint, KVOMfElementGeometryExt, IsPoint)
KVO_BOA_IF(KVOLine, KVOMfElementGeometryExt, IsLine)
KVO_BOA_IF(KVOPlane, KVOMfElementGeometryExt, IsPlane)

unsigned KVOMfElementGeometryExt::GetPersistentTag() {
  KVOGeometry_var result(Feature()->GetResult());
  return result ? result->GetPersistentTag() : 0;
}

// With no result the box stays as the caller passed it and the answer is still S_OK.
HRESULT KVOMfElementGeometryExt::GetBoundingBox(KVOMathBox& box) {
  KVOGeometry_var result(Feature()->GetResult());
  return result ? result->GetBoundingBox(box) : S_OK;
}

KVOMathPoint KVOMfElementGeometryExt::GetMathPoint() {
  KVOSpecFeature* f = Feature();
  return {f->GetDoubleAttr("X"), f->GetDoubleAttr("Y"), f->GetDoubleAttr("Z")};
}

void KVOMfElementGeometryExt::GetOrigin(double& x, double& y, double& z) {
  const KVOMathPoint p = GetMathPoint();
  x = p.x, y = p.y, z = p.z;
}

// The defaults apply to each component apart: nothing set gives (1, 0, 0), and only "DY" set to 1
// gives (1, 1, 0). The vector is not normalised.
void KVOMfElementGeometryExt::GetDirection(double& x, double& y, double& z) {
  KVOSpecFeature* f = Feature();
  x = f->GetDoubleAttr("DX", 1.0), y = f->GetDoubleAttr("DY"), z = f->GetDoubleAttr("DZ");
}

// Only the origin varies from plane to plane; the two directions are constant.
KVOMathPlane KVOMfElementGeometryExt::GetMathPlane() {
  return KVOMathPlane(GetMathPoint(), {1, 0, 0}, {0, 1, 0});
}
