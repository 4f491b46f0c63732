/*
 * Finds and clears the error objects kept by the features of the document's part container. Both
 * operations take that container through one helper and fail when there is none. After a reset the
 * listing appends nothing until a feature is given an error object again, whatever the features'
 * status says.
 */
#include "KVODocUpdateErrors.h"

#include "KVODocument.h"
#include "KVOSpecContainer.h"
#include "KVOSpecFeature.h"

KVO_IMPLEMENT_EXTENSION(KVODocUpdateErrors, CodeExtension, KVOBaseUnknown, "KVODocument")
KVO_BOA(KVOIGofUpdateErrorManager, KVODocUpdateErrors)

KVOSpecContainer* KVODocUpdateErrors::Features() const {
  auto* document = dynamic_cast<KVODocument*>(ExtendedObject());
  return document ? document->GetSpecContainerImpl() : nullptr;
}

HRESULT KVODocUpdateErrors::ListFeaturesInError(KVOListValKVOBaseUnknown_var& features) {
  KVOSpecContainer* spec = Features();
  if (!spec) return E_FAIL;
  for (KVOSpecFeature* f : spec->FeaturesInModelOrder())
    if (f->GetUpdateErrorObject()) features.Append(KVOBaseUnknown_var(static_cast<KVOISpecObject*>(f)));
  return S_OK;
}

HRESULT KVODocUpdateErrors::ResetErrors() {
  KVOSpecContainer* spec = Features();
  if (!spec) return E_FAIL;
  // The error status stays: the features are still out of date and show it until they compute again.
  for (KVOSpecFeature* f : spec->FeaturesInModelOrder()) f->SetUpdateErrorObject(nullptr);
  return S_OK;
}
