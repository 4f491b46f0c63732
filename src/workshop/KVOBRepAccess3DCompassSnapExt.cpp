/*
 * Turns the compass axis over when the face's orientation query fails, and leaves it alone in the
 * other cases. The context argument is not used.
 */
#include "KVOBRepAccess3DCompassSnapExt.h"

#include "KVOIOrientation.h"

KVO_IMPLEMENT_EXTENSION(KVOBRepAccess3DCompassSnapExt, OtherExtension, KVOI3DCompassSnap, "KVORSurImpl")
KVO_BOA(KVOI3DCompassSnap, KVOBRepAccess3DCompassSnapExt)

namespace {
// Each component's sign flipped, so that 0.0 becomes -0.0.
KVOMathPoint Negated(const KVOMathPoint& p) {
  return {-p.x, -p.y, -p.z};
}
}  // namespace

KVOBRepAccess3DCompassSnapExt::KVOBRepAccess3DCompassSnapExt() = default;
KVOBRepAccess3DCompassSnapExt::~KVOBRepAccess3DCompassSnapExt() = default;

HRESULT KVOBRepAccess3DCompassSnapExt::Snap(KVOBaseUnknown* object, KVOBaseUnknown*, KVOMathAxis* axis) {
  if (!object || !axis) return S_OK;
  KVOIOrientation_var orientation(object);
  if (!orientation) return S_OK;
  KVOBaseUnknown_var volume;
  if (SUCCEEDED(orientation->GetOrientation(volume))) return S_OK;
  KVOMathPoint first, second, third;
  axis->GetDirections(first, second, third);
  // Flipping two directions is a half turn and keeps the axis's handedness: X, Y, Z becomes X, -Y,
  // -Z, and the cross product of the last two is still X. Flipping one alone would mirror it.
  return FAILED(axis->SetDirections(first, Negated(second), Negated(third))) ? E_FAIL : S_OK;
}
