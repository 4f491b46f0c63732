/*
 * Reduces the objects a command acts on to distinct features, and tells from the features pointing
 * to an element whether its owner builds on it.
 */
#include "KVOMfCCPServices.h"

#include <algorithm>

#include "KVOIBRepAccess.h"
#include "KVOISpecObject.h"
#include "KVOPathElement.h"
#include "KVOSpecFeature.h"

namespace {
KVOSpecFeature* FeatureOf(KVOBaseUnknown* object) {
  // The path is unwrapped first, so one that ends in a B-Rep access passes through both steps.
  if (auto* path = dynamic_cast<KVOPathElement*>(object)) object = path->GetLeafElement();
  // A B-Rep access is a feature of its own, which stands for the feature it reaches.
  KVOIBRepAccess_var access(object);
  return KVOSpecFeature::From(access ? access->GetFeature().get() : object);
}
}  // namespace

void KVOMfCCPServices::ConvertListToFeatures(const KVOListValKVOBaseUnknown_var& objects,
                                             KVOListValKVOBaseUnknown_var& features) {
  features.RemoveAll();
  for (int i = 1; i <= objects.Size(); ++i) {
    KVOSpecFeature* f = FeatureOf(objects[i].get());
    if (!f) continue;
    KVOBaseUnknown_var feature(static_cast<KVOISpecObject*>(f));
    // Positions count from 1 and 0 means absent, so two faces of one pad give that pad once, where
    // the first face stood.
    if (features.Locate(feature) == 0) features.Append(feature);
  }
}

bool KVOMfCCPServices::RefuseDeleteOnAggregatedGeom(KVOBaseUnknown* feature, KVOBaseUnknown* owner) {
  KVOSpecFeature* f = KVOSpecFeature::From(feature);
  KVOSpecFeature* o = KVOSpecFeature::From(owner);
  if (!f || !o) return false;
  const std::vector<KVOSpecFeature*>& users = f->GetPointingFeatures();
  return std::find(users.begin(), users.end(), o) != users.end();
}
