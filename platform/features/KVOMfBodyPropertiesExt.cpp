/*
 * Answers the polarity of a body or its solid, both read from the body: a solid is first replaced
 * by its father feature.
 */
#include "KVOMfBodyPropertiesExt.h"

#include "KVOKind.h"
#include "KVOMfModel.h"

KVO_IMPLEMENT_EXTENSION(KVOMfBodyPropertiesExt, CodeExtension, KVOBaseUnknown, "MechanicalTool", "Solid")
KVO_BOA(KVOIShapeFeatureProperties, KVOMfBodyPropertiesExt)

HRESULT KVOMfBodyPropertiesExt::GetPolarity(KVOString& polarity) {
  KVOSpecFeature* body = Feature();
  if (body->IsSubTypeOf("Solid"_kind)) body = body->GetFatherFeature();
  polarity = KVOMfModel::GetPolarity(body);
  return S_OK;
}
