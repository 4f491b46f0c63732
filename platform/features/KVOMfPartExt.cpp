#include "KVOMfPartExt.h"

#include "KVOMfModel.h"

KVO_IMPLEMENT_EXTENSION(KVOMfPartExt, CodeExtension, KVOBaseUnknown, "MechanicalPart")
KVO_BOA(KVOIPrtPart, KVOMfPartExt)
KVO_BOA(KVOIPrtManagement, KVOMfPartExt)
KVO_BOA(KVOIPartRequest, KVOMfPartExt)

namespace {
KVOISpecObject_var AsSpec(KVOSpecFeature* f) {
  return KVOISpecObject_var(static_cast<KVOISpecObject*>(f));
}
}  // namespace

KVOISpecObject_var KVOMfPartExt::GetCurrentFeature() {
  return AsSpec(KVOMfModel::GetCurrentFeature(Feature()));
}

HRESULT KVOMfPartExt::SetCurrentFeature(KVOISpecObject* feature) {
  return KVOMfModel::SetCurrentFeature(Feature(), KVOSpecFeature::From(feature));
}

KVOISpecObject_var KVOMfPartExt::GetMainBody() {
  return AsSpec(Feature()->GetFeatureAttr("MainBody"));
}
KVOISpecObject_var KVOMfPartExt::GetExternalReferenceBody() {
  return AsSpec(Feature()->GetFeatureAttr("ExternalReferences"));
}
KVOISpecObject_var KVOMfPartExt::GetSecondReservedBody() {
  return AsSpec(Feature()->GetFeatureAttr("SecondReservedBody"));
}
