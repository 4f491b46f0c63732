/*
 * Translates between a feature and its number, answering 0 or a null handle when the object is of
 * the wrong kind or the number is not held.
 */
#include "KVOMfGetDiezele.h"

#include "KVOSpecContainer.h"
#include "KVOSpecFeature.h"

unsigned KVOMfGetDiezele(KVOBaseUnknown* feature) {
  KVOSpecFeature* f = KVOSpecFeature::From(feature);
  return f ? f->GetId() : 0;
}

KVOISpecObject_var KVOSpecGetFeatureFromID(KVOBaseUnknown* container, unsigned id) {
  auto* c = KVOImplAs<KVOSpecContainer>(container, 0);
  return c ? KVOISpecObject_var(static_cast<KVOISpecObject*>(c->Find(id))) : KVOISpecObject_var();
}
