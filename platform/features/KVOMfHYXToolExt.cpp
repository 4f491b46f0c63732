/*
 * Serves a set's order, status and content directly from its feature, with an unset status read as
 * 0.
 */
#include "KVOMfHYXToolExt.h"

#include "KVOMfModel.h"

KVO_IMPLEMENT_EXTENSION(KVOMfHYXToolExt, CodeExtension, KVOBaseUnknown, "HYXTool")
KVO_BOA(KVOIHYXTool, KVOMfHYXToolExt)

int KVOMfHYXToolExt::IsOrdered() {
  return KVOMfModel::IsOrdered(Feature()) ? 1 : 0;
}
int KVOMfHYXToolExt::GetSetStatus() {
  return Feature()->GetIntegerAttr("SetStatus", 0);
}

HRESULT KVOMfHYXToolExt::SetSetStatus(int status) {
  if (status < 0 || status > 2) return E_INVALIDARG;
  return Feature()->SetIntegerAttr("SetStatus", status);
}

HRESULT KVOMfHYXToolExt::GetFeatures(KVOListValKVOISpecObject_var& features) {
  // Appends without emptying the list, so entries the caller already had stay in front. Only
  // direct children are added, whatever their type.
  for (KVOSpecFeature* c : Feature()->GetChildren())
    features.Append(KVOISpecObject_var(static_cast<KVOISpecObject*>(c)));
  return S_OK;
}

HRESULT KVOMfHYXToolExt::Refresh(int) {
  return S_OK;
}
