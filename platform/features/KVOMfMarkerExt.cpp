#include "KVOMfMarkerExt.h"

#include "KVOSpecFeature.h"

KVO_IMPLEMENT_EXTENSION(KVOMfMarkerExt, CodeExtension, KVOBaseUnknown, "MechanicalElement", "Sketch",
                        "ConstraintPRT")

namespace {
bool Kind(KVOBaseUnknown* object, const char* type) {
  KVOSpecFeature* f = KVOSpecFeature::From(object);
  return f && f->IsSubTypeOf(type);
}
int IsSketch(KVOBaseUnknown* o, const IID*) {
  return Kind(o, "Sketch");
}
int IsConstraint(KVOBaseUnknown* o, const IID*) {
  return Kind(o, "ConstraintPRT");
}
int IsDimension(KVOBaseUnknown* o, const IID*) {
  return Kind(o, "DimensionConstraint");
}
int IsFillet(KVOBaseUnknown* o, const IID*) {
  return Kind(o, "Fillet");
}
int IsDraft(KVOBaseUnknown* o, const IID*) {
  return Kind(o, "Draft");
}
int IsPattern(KVOBaseUnknown* o, const IID*) {
  return Kind(o, "Pattern");
}
int IsSymmetry(KVOBaseUnknown* o, const IID*) {
  return Kind(o, "Symmetry");
}
int IsHole(KVOBaseUnknown* o, const IID*) {
  return Kind(o, "Hole");
}
int IsImport(KVOBaseUnknown* o, const IID*) {
  return Kind(o, "MechanicalImport");
}
int IsPoint(KVOBaseUnknown* o, const IID*) {
  return Kind(o, "GSMPoint");
}
int IsCurve(KVOBaseUnknown* o, const IID*) {
  return Kind(o, "GSMLine") || Kind(o, "GSMAxis") || Kind(o, "FeatureAXIS");
}
int IsInfinite(KVOBaseUnknown* o, const IID*) {
  return Kind(o, "GSMPlane");
}
int IsNeverShown(KVOBaseUnknown* o, const IID*) {
  KVOSpecFeature* f = KVOSpecFeature::From(o);
  return f && f->HasProperty("NeverShown");
}
}  // namespace

KVO_BOA_IF(KVOISketch, KVOMfMarkerExt, IsSketch)
KVO_BOA_IF(KVOICst, KVOMfMarkerExt, IsConstraint)
KVO_BOA_IF(KVOIDimConstraint, KVOMfMarkerExt, IsDimension)
KVO_BOA_IF(KVOIFillet, KVOMfMarkerExt, IsFillet)
KVO_BOA_IF(KVOIDraft, KVOMfMarkerExt, IsDraft)
KVO_BOA_IF(KVOIPrtPattern, KVOMfMarkerExt, IsPattern)
KVO_BOA_IF(KVOIHYXSymmetry, KVOMfMarkerExt, IsSymmetry)
KVO_BOA_IF(KVOIHole, KVOMfMarkerExt, IsHole)
KVO_BOA_IF(KVOIMechanicalImportInternal, KVOMfMarkerExt, IsImport)
KVO_BOA_IF(KVOIMfZeroDimResult, KVOMfMarkerExt, IsPoint)
KVO_BOA_IF(KVOIMfMonoDimResult, KVOMfMarkerExt, IsCurve)
KVO_BOA_IF(KVOIMfInfiniteResult, KVOMfMarkerExt, IsInfinite)
KVO_BOA_IF(KVOIMfNoShowMarker, KVOMfMarkerExt, IsNeverShown)

int KVOMfMarkerExt::GetStatus() {
  KVOSpecFeature* f = KVOSpecFeature::From(ExtendedObject());
  return f ? f->GetIntegerAttr("CstStatus", 0) : 0;
}
