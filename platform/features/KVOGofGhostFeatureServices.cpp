/*
 * Decides from the feature's own property; a null conversion gives 0 before HasProperty is called.
 */
#include "KVOGofGhostFeatureServices.h"

#include "KVOSpecFeature.h"

int KVOGofGhostFeatureServices::IsAGhostFeature(KVOBaseUnknown* object) {
  KVOSpecFeature* f = KVOSpecFeature::From(object);
  return f && f->HasProperty("Ghost") ? 1 : 0;
}
