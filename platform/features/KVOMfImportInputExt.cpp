#include "KVOMfImportInputExt.h"

#include "KVOKind.h"
#include "KVOMfUpdateEngine.h"

KVO_IMPLEMENT_EXTENSION(KVOMfImportInputExt, CodeExtension, KVOBaseUnknown, "GeometricalElement3D")

namespace {
int IsUnderAnImport(KVOBaseUnknown* o, const IID*) {
  KVOSpecFeature* f = KVOSpecFeature::From(o);
  KVOSpecFeature* father = f ? f->GetFatherFeature() : nullptr;
  return father && father->IsSubTypeOf("MechanicalImport"_kind);
}
}  // namespace

KVO_BOA_IF(KVOIMfInput, KVOMfImportInputExt, IsUnderAnImport)

HRESULT KVOMfImportInputExt::SetInput(const KVOBaseUnknown_var& source) {
  KVOSpecFeature* input = KVOSpecFeature::From(source.get());
  if (!input) return E_INVALIDARG;
  // An input is taken up to date: a source that cannot be computed raises its error here.
  KVOMfUpdateEngine::Update(input);
  return Feature()->SetFeatureAttr("Input", input);
}
