/*
 * Finds the sketch an element lies in by climbing its fathers, and reads or changes the element's
 * own activity.
 */
#include "KVOMfSketchElementExt.h"

#include "KVOKind.h"
#include "KVOMfModel.h"

KVO_IMPLEMENT_EXTENSION(KVOMfSketchElementExt, CodeExtension, KVOBaseUnknown, "SketchElement")
KVO_BOA(KVOISketchElement, KVOMfSketchElementExt)
KVO_BOA(KVOI2DWFGeometry, KVOMfSketchElementExt)
KVO_BOA(KVOIMechanicalProperties, KVOMfSketchElementExt)

HRESULT KVOMfSketchElementExt::GetSketch(KVOISketch_var& sketch) {
  sketch = NULL_var;
  // The climb stops at the nearest sketch, however deep the element is nested; with none above,
  // the handle stays null and E_FAIL is returned.
  for (KVOSpecFeature* f = Feature()->GetFatherFeature(); f && !sketch; f = f->GetFatherFeature())
    if (f->IsSubTypeOf("Sketch"_kind)) sketch = static_cast<KVOISpecObject*>(f);
  return sketch ? S_OK : E_FAIL;
}

int KVOMfSketchElementExt::IsInactive() {
  return Feature()->IsActive() ? 0 : 1;
}

HRESULT KVOMfSketchElementExt::Activate() {
  return KVOMfModel::SetActivity(Feature(), true);
}

HRESULT KVOMfSketchElementExt::InActivate() {
  return KVOMfModel::SetActivity(Feature(), false);
}
