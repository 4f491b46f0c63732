#include "KVOGofSpecificationServices.h"

#include "KVOSpecFeature.h"

HRESULT KVOGofSpecificationServices::IsInputOfInsertAddedVolume(KVOBaseUnknown* e, KVOBaseUnknown* x,
                                                                KVOBaseUnknown_var& y) {
  y = NULL_var;
  KVOSpecFeature* input = KVOSpecFeature::From(e);
  KVOSpecFeature* operation = KVOSpecFeature::From(x);
  if (!input || !operation) return E_INVALIDARG;
  if (!operation->IsSubTypeOf("BooleanOperation") || operation->GetFeatureAttr("MainInput") != input)
    return S_FALSE;
  KVOSpecFeature* body = operation->GetFeatureAttr("OperatedBody");
  if (!body) return S_FALSE;
  KVOSpecFeature* result = body;
  for (KVOSpecFeature* c : body->GetChildren())
    if (c->IsActive() && (c->IsSubTypeOf("MechanicalShapeFeature") || c->IsSubTypeOf("BooleanOperation")))
      result = c;
  y = KVOBaseUnknown_var(static_cast<KVOISpecObject*>(result));
  return S_OK;
}
