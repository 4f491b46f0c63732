/*
 * Builds a parameter's path by climbing from its feature to the root of the tree. The interface is
 * offered only to a parameter that has a father, and the method checks the same condition again
 * when called.
 */
#include "KVOMfParameterPathExt.h"

#include "KVOPathElement.h"

KVO_IMPLEMENT_EXTENSION(KVOMfParameterPathExt, CodeExtension, KVOBaseUnknown, "MFparameter")

namespace {
int IsInATree(KVOBaseUnknown* object, const IID*) {
  KVOSpecFeature* f = KVOSpecFeature::From(object);
  return f && f->GetFatherFeature() ? 1 : 0;
}
}  // namespace

KVO_BOA_IF(KVOIBuildPath, KVOMfParameterPathExt, IsInATree)

HRESULT KVOMfParameterPathExt::ExtractPathElement(KVOPathElement*, KVOPathElement** path) {
  if (!path) return E_INVALIDARG;
  *path = nullptr;
  KVOSpecFeature* f = Feature();
  if (!f || !f->GetFatherFeature()) return E_FAIL;
  auto* built = new KVOPathElement;
  // Begins with the parameter itself and adds each father in turn, so the root is added last.
  for (; f; f = f->GetFatherFeature()) built->AddFatherElement(static_cast<KVOISpecObject*>(f));
  built->AddRef();  // the caller's reference
  *path = built;
  return S_OK;
}
