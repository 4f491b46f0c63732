/*
 * Tests an object for the user-feature type; one that is no feature gives 0.
 */
#include "KVODruUdfServices.h"

#include "KVOKind.h"
#include "KVOSpecFeature.h"

int KVODruUdfServices::IsAUserFeature(KVOBaseUnknown* object) {
  KVOSpecFeature* f = KVOSpecFeature::From(object);
  return f && f->IsSubTypeOf("UserFeature"_kind) ? 1 : 0;
}
