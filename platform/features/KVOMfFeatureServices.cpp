/*
 * Builds a feature's path name by climbing its fathers and putting each name in front.
 */
#include "KVOMfFeatureServices.h"

#include "KVOSpecFeature.h"

KVOUnicodeString KVOMfFeatureServices::GetFeatureFullName(KVOBaseUnknown* feature) {
  std::string name;
  for (KVOSpecFeature* f = KVOSpecFeature::From(feature); f; f = f->GetFatherFeature())
    name = f->GetMessageName() + (name.empty() ? "" : "/" + name);
  return KVOUnicodeString(name);
}
