/*
 * Passes the query on to the feature under "Represented", so the interface returned is sought
 * there.
 */
#include "KVOMfRepresentativeExt.h"

KVO_IMPLEMENT_EXTENSION(KVOMfRepresentativeExt, CodeExtension, KVOBaseUnknown, "FeatureRepresentative")
KVO_BOA(KVOIRepresentative, KVOMfRepresentativeExt)

HRESULT KVOMfRepresentativeExt::QueryRepresented(const IID& iid, void** object) {
  return QueryFeature(Feature()->GetFeatureAttr("Represented"), iid, object);
}
