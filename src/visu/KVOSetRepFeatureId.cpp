#include "KVOSetRepFeatureId.h"

#include "KVOMfGetDiezele.h"
#include "KVORep.h"

void KVOSetRepFeatureId(KVOBaseUnknown* feature, KVORep* rep) {
  if (!feature || !rep) return;
  rep->SetVAVId(KVOMfGetDiezele(feature));
  // The context the fast visualisation reads a feature's rep in.
  rep->SetNamingContext(1);
}
