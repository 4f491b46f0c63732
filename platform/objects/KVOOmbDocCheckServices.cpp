/*
 * Tests the document pointer for null without ever dereferencing it.
 */
#include "KVOOmbDocCheckServices.h"

HRESULT KVOOmbDocCheckServices::PerformDocCheckOnApplicativeRemove(KVOBaseUnknown* document) {
  return document ? S_OK : E_INVALIDARG;
}
