#include "KVOMfProceduralServices.h"

#include "KVOKind.h"
#include "KVOMfBRepServices.h"
#include "KVOMfModel.h"
#include "KVOSpecFeature.h"

namespace {
// The descendant whose result object is the given one, searched from the last child.
KVOSpecFeature* Holder(KVOSpecFeature* f, KVOBaseUnknown* result) {
  const auto& children = f->GetChildren();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    if (!KVOMfModel::IsContainerLike(*it) && (*it)->GetResult() == result) return *it;
    if (KVOMfModel::IsContainerLike(*it))
      if (KVOSpecFeature* h = Holder(*it, result)) return h;
  }
  return nullptr;
}
}  // namespace

KVOISpecObject_var KVOMfProceduralServices::GetFeatResultOut(KVOBaseUnknown* object, int) {
  KVOSpecFeature* f = KVOSpecFeature::From(object);
  if (!f || !f->GetResult()) return NULL_var;
  KVOSpecFeature* holder = f;
  // A body or the part shows a result it shares with the feature that made it.
  if (KVOMfModel::IsContainerLike(f)) {
    KVOSpecFeature* scope = f;
    if (f->IsSubTypeOf("MechanicalPart"_kind) && f->GetFeatureAttr("MainBody"))
      scope = f->GetFeatureAttr("MainBody");
    if (KVOSpecFeature* h = Holder(scope, f->GetResult())) holder = h;
  }
  return KVOISpecObject_var(static_cast<KVOISpecObject*>(holder));
}

KVOISpecObject_var KVOMfProceduralServices::GetMasterFeature(KVOBaseUnknown* object, int) {
  return KVOMfBRepServices::GetMasterFeature(object);
}
