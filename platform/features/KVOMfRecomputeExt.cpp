/*
 * Offers two interfaces on a 3D element, each under its own condition, and answers both with one
 * forced recompute.
 */
#include "KVOMfRecomputeExt.h"

#include "KVOKind.h"
#include "KVOMfUpdateEngine.h"

KVO_IMPLEMENT_EXTENSION(KVOMfRecomputeExt, CodeExtension, KVOBaseUnknown, "GeometricalElement3D")

namespace {
int IsOldWireframe(KVOBaseUnknown* o, const IID*) {
  KVOSpecFeature* f = KVOSpecFeature::From(o);
  return f && f->HasProperty("OldWireframe");
}
int IsData(KVOBaseUnknown* o, const IID*) {
  return KVOSpecFeature::IsFeatureOfType(o, "GeometricalData"_kind);
}
}  // namespace

KVO_BOA_IF(KVOIWF3DUpgrade, KVOMfRecomputeExt, IsOldWireframe)
KVO_BOA_IF(KVOIMfRestore, KVOMfRecomputeExt, IsData)

void KVOMfRecomputeExt::Recompute() {
  KVOSpecFeature* f = Feature();
  // Marked first, so that the update does not take the element for current.
  f->MarkOutOfDate();
  KVOMfUpdateEngine::Update(f);
}

HRESULT KVOMfRecomputeExt::Upgrade() {
  Recompute();
  // Removed only after the compute, so an exception there leaves the element marked for upgrade.
  return Feature()->RemoveProperty("OldWireframe");
}

HRESULT KVOMfRecomputeExt::Restore() {
  Recompute();
  return S_OK;
}
