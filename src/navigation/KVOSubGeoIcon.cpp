/*
 * Answers one constant icon name for both extended types, without looking at the element itself.
 */
#include "KVOSubGeoIcon.h"

KVO_IMPLEMENT_EXTENSION(KVOSubGeoIcon, OtherExtension, KVOIIcon, "GeometricalSubElement",
                        "KVOBRepAccessRootImpl")
KVO_BOA(KVOIIcon, KVOSubGeoIcon)

HRESULT KVOSubGeoIcon::GetIconName(KVOUnicodeString& name) {
  name = "I_Extract";
  return S_OK;
}
