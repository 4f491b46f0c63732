/*
 * Queries the document for KVOIActivatedExtensions and returns what its Activate answers for the
 * type.
 */
#include "KVOActivateExtensions.h"

#include "KVOIActivatedExtensions.h"

HRESULT KVOActivateExtensions(KVOBaseUnknown* document, const char* type) {
  KVOIActivatedExtensions_var activated(document);
  return activated ? activated->Activate(type) : E_INVALIDARG;
}
