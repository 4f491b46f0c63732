/*
 * Makes a reorder operation, not yet started, and hands it over with one reference.
 */
#include "KVODruServicesAccess.h"

#include "KVODruReorderOperation.h"

HRESULT KVODruServicesAccess::CreateDruReorderOperation(KVOIDruReorderOperation*& operation) {
  operation = new KVODruReorderOperation;
  operation->AddRef();  // the caller's
  return S_OK;
}
