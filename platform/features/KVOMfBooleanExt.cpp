#include "KVOMfBooleanExt.h"

#include "KVOMfModel.h"

KVO_IMPLEMENT_EXTENSION(KVOMfBooleanExt, CodeExtension, KVOBaseUnknown, "BooleanOperation")
KVO_BOA(KVOIPrtBooleanOperation, KVOMfBooleanExt)

KVOISpecObject_var KVOMfBooleanExt::GetOperatedBody() {
  return KVOISpecObject_var(static_cast<KVOISpecObject*>(Feature()->GetFeatureAttr("OperatedBody")));
}

HRESULT KVOMfBooleanExt::SetOperatedBody(KVOISpecObject* body) {
  return KVOMfModel::SetOperatedBody(Feature(), KVOSpecFeature::From(body));
}
