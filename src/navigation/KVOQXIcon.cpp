/*
 * Names the icon after the extended object's own type: type "Abc" gives "I_Abc".
 */
#include "KVOQXIcon.h"

KVO_IMPLEMENT_EXTENSION(KVOQXIcon, OtherExtension, KVOIIcon, "MechanicalFeature")
KVO_BOA(KVOIIcon, KVOQXIcon)

HRESULT KVOQXIcon::GetIconName(KVOUnicodeString& name) {
  name = KVOUnicodeString("I_") + KVOUnicodeString(GetImpl(0)->IsA());
  return S_OK;
}
