/*
 * Pairs each publication of a part's first product with the object it publishes, filling two lists
 * in step.
 */
#include "KVOMfPubliAnalyse.h"

#include <memory>

#include "KVOGofGetProductsFromPart.h"
#include "KVOIMf3DBehavior.h"
#include "KVOIPrdPublication.h"
#include "KVOPrdListPublications.h"
#include "KVOSpecFeature.h"

HRESULT KVOMfPubliAnalyse::ListPublications(KVOBaseUnknown* part, KVOListValKVOBaseUnknown_var& publications,
                                            KVOListValKVOBaseUnknown_var& published, int forSolids, int) {
  const std::unique_ptr<KVOListValKVOBaseUnknown_var> products(KVOGofGetProductsFromPart(part));
  if (!products) return E_INVALIDARG;
  // Success with both lists untouched; the check also protects the access below, as the list
  // counts from 1.
  if (products->Size() == 0) return S_OK;
  for (KVOSpecFeature* publication : KVOPrdListPublications((*products)[1].get())) {
    KVOBaseUnknown_var entry(static_cast<KVOISpecObject*>(publication));
    KVOBaseUnknown_var object;
    // The solid test runs only once an object was obtained, and only when solids are asked for.
    if (FAILED(KVOIPrdPublication_var(entry)->GetPublishedObject(object)) ||
        (forSolids && !(KVOIMf3DBehavior_var(object) && SUCCEEDED(KVOIMf3DBehavior_var(object)->IsASolid()))))
      object = NULL_var;
    // Both lists grow by one on every pass, so equal positions keep belonging together.
    publications.Append(entry);
    published.Append(object);
  }
  return S_OK;
}
