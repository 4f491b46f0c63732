/*
 * Reads the operated body from the attribute OperatedBody, but sets it through
 * KVOMfModel::SetOperatedBody.
 */
#include "KVOMfBooleanExt.h"

#include "KVOKind.h"
#include "KVOMfModel.h"

namespace {
// A bend answers once it was given a body to operate.
int OperatesABody(KVOBaseUnknown* o, const IID*) {
  KVOSpecFeature* f = KVOSpecFeature::From(o);
  // A BooleanOperation qualifies even while its OperatedBody is empty; a bend in that state does
  // not.
  return f && (f->IsSubTypeOf("BooleanOperation"_kind) || f->GetFeatureAttr("OperatedBody"));
}
}  // namespace

KVO_IMPLEMENT_EXTENSION(KVOMfBooleanExt, CodeExtension, KVOBaseUnknown, "BooleanOperation", "KVOVyl_Bend")
KVO_BOA_IF(KVOIPrtBooleanOperation, KVOMfBooleanExt, OperatesABody)

KVOISpecObject_var KVOMfBooleanExt::GetOperatedBody() {
  return KVOISpecObject_var(static_cast<KVOISpecObject*>(Feature()->GetFeatureAttr("OperatedBody")));
}

HRESULT KVOMfBooleanExt::SetOperatedBody(KVOISpecObject* body) {
  return KVOMfModel::SetOperatedBody(Feature(), KVOSpecFeature::From(body));
}
