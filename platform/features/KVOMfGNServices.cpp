/*
 * Resolves the object to its master feature first, so features and B-Rep objects then share one
 * path to the scope; graph and mode have no influence.
 */
#include "KVOMfGNServices.h"

#include "KVOError.h"
#include "KVOMfBRepServices.h"
#include "KVOSpecFeature.h"

KVOClassHandle<KVOBrpScope> KVOMfGNServices::GetScope(KVOBaseUnknown* object, void*, int) {
  KVOISpecObject_var master = KVOMfBRepServices::GetMasterFeature(object);
  KVOSpecFeature* f = KVOSpecFeature::From(master.get());
  if (!f) return {};
  if (f->GetUpdateErrorObject())
    throw new KVOError(KVOUnicodeString("the feature has no naming graph: its update failed"));
  return KVOBrpScope::Of(f);
}
