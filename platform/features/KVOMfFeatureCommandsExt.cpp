/*
 * Decides which commands apply to a feature. Tests on type, property or version select the
 * interfaces it answers, and for those without a method here, answering at all is the whole reply.
 * An import's break status and its positioning both follow from its "SourceName".
 */
#include "KVOMfFeatureCommandsExt.h"

#include "KVOKind.h"

KVO_IMPLEMENT_EXTENSION(KVOMfFeatureCommandsExt, CodeExtension, KVOBaseUnknown, "MechanicalElement",
                        "MechanicalSet", "Sketch", "ConstraintPRT", "FeatureExtension")

namespace {
int IsExtension(KVOBaseUnknown* o, const IID*) {
  KVOSpecFeature* f = KVOSpecFeature::From(o);
  return f && (f->IsSubTypeOf("FeatureExtension"_kind) || f->HasProperty("OsmExtension"));
}
// A body qualifies at once. Other features must be 3D geometry and none of the three excluded
// types, so a plain point can be isolated but an import cannot.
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
// Sketches, constraints and sets pass too; only the part and feature extensions are kept out.
int IsInAGraph(KVOBaseUnknown* o, const IID*) {
  KVOSpecFeature* f = KVOSpecFeature::From(o);
  return f && !f->IsSubTypeOf("MechanicalPart"_kind) && !f->IsSubTypeOf("FeatureExtension"_kind);
}
int IsSplit(KVOBaseUnknown* o, const IID*) {
  return KVOSpecFeature::IsFeatureOfType(o, "Split"_kind);
}
int IsMirror(KVOBaseUnknown* o, const IID*) {
  return KVOSpecFeature::IsFeatureOfType(o, "Mirror"_kind);
}
// This depends on the feature's version and not on its type.
int IsOld(KVOBaseUnknown* o, const IID*) {
  KVOSpecFeature* f = KVOSpecFeature::From(o);
  return f && !f->IsCurrentVersion();
}
}  // namespace

KVO_BOA_IF(KVOIOsmExtension, KVOMfFeatureCommandsExt, IsExtension)
KVO_BOA_IF(KVOIIsolate, KVOMfFeatureCommandsExt, IsIsolable)
KVO_BOA_IF(KVOIBreak, KVOMfFeatureCommandsExt, IsImport)
KVO_BOA_IF(KVOIUpgrade, KVOMfFeatureCommandsExt, IsOld)
KVO_BOA_IF(KVOIDruPositioningSet, KVOMfFeatureCommandsExt, IsImport)
KVO_BOA_IF(KVOIParentChildrenList, KVOMfFeatureCommandsExt, IsInAGraph)
KVO_BOA_IF(KVOISuSplit, KVOMfFeatureCommandsExt, IsSplit)
KVO_BOA_IF(KVOIPrtMirror, KVOMfFeatureCommandsExt, IsMirror)

HRESULT KVOMfFeatureCommandsExt::GetBreakStatus(int& status) {
  const KVOSpecAttribute* source = Feature()->FindAttribute("SourceName");
  status = source && source->valued && !source->stringValue.empty() ? 0 : 1;
  return S_OK;
}

// The context only has to be there; nothing in it is read.
HRESULT KVOMfFeatureCommandsExt::Upgrade(const KVOUpgradeContext* context) {
  return context ? Feature()->Upgrade("Current", 0) : E_INVALIDARG;
}

// The reverse of the break status: an import with a source name has status 0 and is positionable,
// one without has status 1 and is not.
int KVOMfFeatureCommandsExt::IsPositionable() {
  int broken = 1;
  GetBreakStatus(broken);
  return broken ? 0 : 1;
}
