/*
 * Decodes a pick by testing the picked object, then the context's candidate, and hands the caller
 * one reference to whichever is chosen.
 */
#include "KVOMechGeomDecodeMethod.h"

#include "KVOIMf3DBehavior.h"
#include "KVOIPickContext.h"
#include "KVOISpecObject.h"

KVO_IMPLEMENT_EXTENSION(KVOMechGeomDecodeMethod, DataExtension, KVOBaseUnknown, "GeometricalElement3D")
KVO_BOA(KVOIDecodeMethod, KVOMechGeomDecodeMethod)

namespace {
bool IsNoShape(KVOBaseUnknown* object) {
  KVOIMf3DBehavior_var behaviour(object);
  // An object without the behaviour interface counts as a shape, since only a negative IsAShape
  // answer makes it none.
  return behaviour && behaviour->IsAShape() < 0;
}

HRESULT Itself(KVOBaseUnknown* object, KVOBaseUnknown** element) {
  void* out = nullptr;
  HRESULT hr = object->QueryInterface(IID_KVOISpecObject, &out);
  *element = static_cast<KVOISpecObject*>(out);  // the query's reference goes to the caller
  return hr;
}
}  // namespace

HRESULT KVOMechGeomDecodeMethod::DecodeElement(KVOBaseUnknown* context, KVOBaseUnknown** element) {
  if (!element) return E_FAIL;
  *element = nullptr;
  KVOBaseUnknown* self = GetImpl(0);
  if (!IsNoShape(self)) return Itself(self, element);
  KVOIPickContext_var pick(context);
  KVOBaseUnknown_var candidate;
  // Reached only when the element is no shape; without a candidate the call fails and does not
  // fall back to the element.
  if (!pick || FAILED(pick->GetCandidate(candidate)) || !candidate) return E_FAIL;
  if (!IsNoShape(candidate)) return Itself(self, element);
  *element = candidate.Detach();  // the caller's reference
  return S_OK;
}
