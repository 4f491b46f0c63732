/*
 * Answers ownership questions by climbing the chain of fathers. Each walk starts at the father, so
 * the feature itself does not count, and the walks differ in what ends them.
 */
#include "KVOMfGraphServices.h"

#include "KVODruUdfServices.h"
#include "KVOI3DGeometricalElement.h"
#include "KVOMfModel.h"
#include "KVOSpecFeature.h"

namespace {
bool IsTool(KVOSpecFeature* f) {
  return KVOMfModel::IsBody(f) || KVOMfModel::IsSet(f);
}
KVOISpecObject* Spec(KVOSpecFeature* f) {
  return static_cast<KVOISpecObject*>(f);
}
}  // namespace

int KVOMfGraphServices::BelongsTo3DGeometricalElement(KVOBaseUnknown* feature, KVOISpecObject_var& owner) {
  owner = NULL_var;
  KVOSpecFeature* f = KVOSpecFeature::From(feature);
  KVOSpecFeature* outermost = nullptr;
  // Each match overwrites the previous one, so the outermost wins. For a point in a line in a
  // sketch in a body, with line and sketch both geometrical elements, outermost moves from line to
  // sketch and the walk ends at the body.
  for (KVOSpecFeature* father = f ? f->GetFatherFeature() : nullptr;
       father && !KVOMfModel::IsContainerLike(father); father = father->GetFatherFeature())
    if (KVOI3DGeometricalElement_var(Spec(father))) outermost = father;
  if (!outermost) return 0;
  owner = Spec(outermost);
  return 1;
}

int KVOMfGraphServices::BelongsToUserFeatureSpec(KVOBaseUnknown* feature) {
  KVOSpecFeature* f = KVOSpecFeature::From(feature);
  // Unlike the walk above, this one does not stop at a body or set, so a user feature higher up
  // still counts.
  for (KVOSpecFeature* father = f ? f->GetFatherFeature() : nullptr; father;
       father = father->GetFatherFeature())
    if (KVODruUdfServices::IsAUserFeature(Spec(father))) return 1;
  return 0;
}

HRESULT KVOMfGraphServices::GetPublicOwner(KVOBaseUnknown* feature, KVOISpecObject_var& owner) {
  owner = NULL_var;
  KVOSpecFeature* f = KVOSpecFeature::From(feature);
  if (!f) return E_INVALIDARG;
  for (KVOSpecFeature* father = f->GetFatherFeature(); father; father = father->GetFatherFeature())
    if (IsTool(father)) {
      owner = Spec(father);
      return S_OK;
    }
  return E_FAIL;
}

KVOISpecObject_var KVOMfGraphServices::GetFirstPublicToolFather(KVOBaseUnknown* feature) {
  KVOSpecFeature* f = KVOSpecFeature::From(feature);
  // A private set is passed over and the climb goes on: for a feature in a private set inside a
  // body, GetPublicOwner gives the set and this gives the body. A body without a stored status
  // reads as 0 and qualifies.
  for (KVOSpecFeature* father = f ? f->GetFatherFeature() : nullptr; father;
       father = father->GetFatherFeature())
    if (IsTool(father) && father->GetIntegerAttr("SetStatus", 0) != 2)
      return KVOISpecObject_var(Spec(father));
  return NULL_var;
}
