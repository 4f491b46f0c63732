/*
 * Keeps an application's identifier on an import in one of two independent attributes, so an
 * integer stored is not found by the GUID read, nor the reverse. All four calls pass through
 * ImportOf first.
 */
#include "KVOMfImportApplicativeServices.h"

#include "KVOIMechanicalImportInternal.h"
#include "KVOSpecFeature.h"

namespace {
KVOSpecFeature* ImportOf(KVOBaseUnknown* object) {
  return KVOIMechanicalImportInternal_var(object) ? KVOSpecFeature::From(object) : nullptr;
}
}  // namespace

HRESULT KVOMfImportApplicativeServices::StoreApplId(KVOBaseUnknown* import, int id) {
  KVOSpecFeature* f = ImportOf(import);
  return f ? f->SetIntegerAttr("ApplicativeId", id) : E_INVALIDARG;
}

HRESULT KVOMfImportApplicativeServices::GetApplId(KVOBaseUnknown* import, int& id) {
  KVOSpecFeature* f = ImportOf(import);
  const KVOSpecAttribute* a = f ? f->FindAttribute("ApplicativeId") : nullptr;
  // An attribute without a value fails instead of reading as 0, which keeps a stored 0 distinct
  // from none; id is then left untouched.
  if (!a || !a->valued) return E_FAIL;
  id = a->intValue;
  return S_OK;
}

HRESULT KVOMfImportApplicativeServices::StoreApplId(KVOBaseUnknown* import, const GUID& id) {
  KVOSpecFeature* f = ImportOf(import);
  return f ? f->SetStringAttr("ApplicativeGuid", id.ToText()) : E_INVALIDARG;
}

HRESULT KVOMfImportApplicativeServices::GetApplId(KVOBaseUnknown* import, GUID& id) {
  KVOSpecFeature* f = ImportOf(import);
  const KVOSpecAttribute* a = f ? f->FindAttribute("ApplicativeGuid") : nullptr;
  // The stored text must also parse back into an identifier, otherwise the result is E_FAIL.
  return a && a->valued && KVOParseIID(a->stringValue, id) ? S_OK : E_FAIL;
}
