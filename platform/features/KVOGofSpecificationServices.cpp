/*
 * Recognises the operation by its type and two of its attributes, then searches the operated
 * body's direct children for the result.
 */
#include "KVOGofSpecificationServices.h"

#include "KVOKind.h"
#include "KVOSpecFeature.h"

HRESULT KVOGofSpecificationServices::IsInputOfInsertAddedVolume(KVOBaseUnknown* e, KVOBaseUnknown* x,
                                                                KVOBaseUnknown_var& y) {
  y = NULL_var;
  KVOSpecFeature* input = KVOSpecFeature::From(e);
  KVOSpecFeature* operation = KVOSpecFeature::From(x);
  if (!input || !operation) return E_INVALIDARG;
  if (!operation->IsSubTypeOf("BooleanOperation"_kind) || operation->GetFeatureAttr("MainInput") != input)
    return S_FALSE;
  KVOSpecFeature* body = operation->GetFeatureAttr("OperatedBody");
  if (!body) return S_FALSE;
  // The body stands until a child qualifies, and later matches replace earlier ones: with shape
  // features A and B active and C inactive, the result is B.
  KVOSpecFeature* result = body;
  for (KVOSpecFeature* c : body->GetChildren())
    if (c->IsActive() &&
        (c->IsSubTypeOf("MechanicalShapeFeature"_kind) || c->IsSubTypeOf("BooleanOperation"_kind)))
      result = c;
  y = KVOBaseUnknown_var(static_cast<KVOISpecObject*>(result));
  return S_OK;
}
