#include "KVODruUdfServices.h"

#include "KVOSpecFeature.h"

int KVODruUdfServices::IsAUserFeature(KVOBaseUnknown* object) {
  KVOSpecFeature* f = KVOSpecFeature::From(object);
  return f && f->IsSubTypeOf("UserFeature") ? 1 : 0;
}
