#include "KVOMfConstraintExt.h"

#include <string>

KVO_IMPLEMENT_EXTENSION(KVOMfConstraintExt, CodeExtension, KVOBaseUnknown, "ConstraintPRT")
KVO_BOA(KVOICstInternal, KVOMfConstraintExt)
KVO_BOA(KVOIUsrCstType, KVOMfConstraintExt)

HRESULT KVOMfConstraintExt::GetConstrainedElement(KVOBaseUnknown_var& element, int) {
  element = static_cast<KVOISpecObject*>(Feature()->GetFeatureAttr("ConstrainedElements"));
  return S_OK;
}

HRESULT KVOMfConstraintExt::GetCstType(KVOBaseUnknown_var& type) {
  type = static_cast<KVOISpecObject*>(Feature());
  return S_OK;
}

KVOString KVOMfConstraintExt::GetResourceCatalogName() {
  return KVOString(std::string("KVOCst") + Feature()->GetType());
}
