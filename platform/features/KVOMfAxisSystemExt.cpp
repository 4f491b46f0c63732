/*
 * Reads an axis system from its feature's attributes on each call; nothing is cached.
 */
#include "KVOMfAxisSystemExt.h"

KVO_IMPLEMENT_EXTENSION(KVOMfAxisSystemExt, CodeExtension, KVOBaseUnknown, "AxisSystem")
KVO_BOA(KVOIMf3DAxisSystem, KVOMfAxisSystemExt)

unsigned char KVOMfAxisSystemExt::IsCurrent() {
  return Feature()->GetIntegerAttr("Current") ? 1 : 0;
}

HRESULT KVOMfAxisSystemExt::GetKind(int& kind) {
  // A missing attribute counts as 1, and any non-zero value becomes 1.
  kind = Feature()->GetIntegerAttr("Kind", 1) ? 1 : 0;
  return S_OK;
}

HRESULT KVOMfAxisSystemExt::GetAxis(KVOMathAxis& axis) {
  int kind = 1;
  GetKind(kind);
  KVOSpecFeature* f = Feature();
  // Only the origin and the sign of z vary. Kind 1 gives the right-handed axis, z = (0, 0, 1);
  // kind 0 flips z to (0, 0, -1).
  axis = KVOMathAxis(KVOMathPoint(f->GetDoubleAttr("X"), f->GetDoubleAttr("Y"), f->GetDoubleAttr("Z")),
                     KVOMathPoint(1, 0, 0), KVOMathPoint(0, 1, 0), KVOMathPoint(0, 0, kind ? 1 : -1));
  return S_OK;
}

HRESULT KVOMfAxisSystemExt::GetPlane(int number, KVOISpecObject_var& plane) {
  // Cleared first, so that a bad number does not leave the caller an earlier plane.
  plane = NULL_var;
  if (number < 1 || number > 3) return E_INVALIDARG;
  // By place in the list, so that a plane gone leaves the others their numbers.
  KVOSpecFeature* found = Feature()->GetFeatureAttr("Planes", number);
  plane = static_cast<KVOISpecObject*>(found);
  return found ? S_OK : E_FAIL;
}
