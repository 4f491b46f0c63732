/*
 * Derives the icon name from what IsA reports: a type named "Foo" gives "I_Foo".
 */
#include "GeomElem3DIcon.h"

KVO_IMPLEMENT_EXTENSION(GeomElem3DIcon, OtherExtension, KVOIIcon, "GeometricalElement3D")
KVO_BOA(KVOIIcon, GeomElem3DIcon)

HRESULT GeomElem3DIcon::GetIconName(KVOUnicodeString& name) {
  name = KVOUnicodeString("I_") + KVOUnicodeString(GetImpl(0)->IsA());
  return S_OK;
}
