/*
 * Answers one constant icon name for sketches, without consulting the sketch itself.
 */
#include "KVOSketchIcon.h"

KVO_IMPLEMENT_EXTENSION(KVOSketchIcon, DataExtension, KVOBaseUnknown, "PRTSketch")
KVO_TIE(KVOIIcon, KVOSketchIcon)

HRESULT KVOSketchIcon::GetIconName(KVOUnicodeString& name) {
  name = "I_Sketcher";
  return S_OK;
}
