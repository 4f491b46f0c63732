/*
 * Reaches the document through the object's KVOILinkableObject interface, then lets it fill the
 * caller's list and returns its result unchanged.
 */
#include "KVOGofProviderServices.h"

#include "KVODocument.h"
#include "KVOILinkableObject.h"

HRESULT KVOGofProviderServices::ListProvidersFromObject(KVOBaseUnknown* object, const IID& iid,
                                                        KVOListValKVOBaseUnknown_var& providers) {
  KVOILinkableObject_var linkable(object);
  if (!linkable) return E_FAIL;
  KVODocument* document = linkable->GetDocument();
  if (!document) return E_FAIL;
  return document->ListProviders(iid, providers);
}
