#include "KVOMfFeatureCommandsExt.h"

#include "KVOKind.h"

KVO_IMPLEMENT_EXTENSION(KVOMfFeatureCommandsExt, CodeExtension, KVOBaseUnknown, "MechanicalElement",
                        "MechanicalSet", "Sketch", "ConstraintPRT", "FeatureExtension")

namespace {
int IsExtension(KVOBaseUnknown* o, const IID*) {
  return KVOSpecFeature::IsFeatureOfType(o, "FeatureExtension"_kind);
}
int IsIsolable(KVOBaseUnknown* o, const IID*) {
  KVOSpecFeature* f = KVOSpecFeature::From(o);
  if (!f) return 0;
  if (f->IsSubTypeOf("MechanicalTool"_kind)) return 1;
  return f->IsSubTypeOf("GeometricalElement3D"_kind) && !f->IsSubTypeOf("MechanicalShapeFeature"_kind) &&
         !f->IsSubTypeOf("BooleanOperation"_kind) && !f->IsSubTypeOf("MechanicalImport"_kind);
}
int IsImport(KVOBaseUnknown* o, const IID*) {
  return KVOSpecFeature::IsFeatureOfType(o, "MechanicalImport"_kind);
}
int IsOld(KVOBaseUnknown* o, const IID*) {
  KVOSpecFeature* f = KVOSpecFeature::From(o);
  return f && !f->IsCurrentVersion();
}
}  // namespace

KVO_BOA_IF(KVOIOsmExtension, KVOMfFeatureCommandsExt, IsExtension)
KVO_BOA_IF(KVOIIsolate, KVOMfFeatureCommandsExt, IsIsolable)
KVO_BOA_IF(KVOIBreak, KVOMfFeatureCommandsExt, IsImport)
KVO_BOA_IF(KVOIUpgrade, KVOMfFeatureCommandsExt, IsOld)

HRESULT KVOMfFeatureCommandsExt::GetBreakStatus(int& status) {
  const KVOSpecAttribute* source = Feature()->FindAttribute("SourceName");
  status = source && source->valued && !source->stringValue.empty() ? 0 : 1;
  return S_OK;
}

HRESULT KVOMfFeatureCommandsExt::Upgrade(const KVOUpgradeContext* context) {
  return context ? Feature()->Upgrade("Current", 0) : E_INVALIDARG;
}
