/*
 * Tells which feature a result comes from and how two features relate. Results are traced by
 * searching down the feature tree and tools by climbing it, while masters and history order are
 * asked of the B-Rep and ordering services.
 */
#include "KVOMfProceduralServices.h"

#include "KVOGofOrderingServices.h"
#include "KVOKind.h"
#include "KVOMfBRepServices.h"
#include "KVOMfModel.h"
#include "KVOSpecFeature.h"

namespace {
// The descendant whose result object is the given one, searched from the last child.
KVOSpecFeature* Holder(KVOSpecFeature* f, KVOBaseUnknown* result) {
  const auto& children = f->GetChildren();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    // A container is searched but not returned, since it may only show a result made inside it.
    // When two sibling features share the result, the later one is found first.
    if (!KVOMfModel::IsContainerLike(*it) && (*it)->GetResult() == result) return *it;
    if (KVOMfModel::IsContainerLike(*it))
      if (KVOSpecFeature* h = Holder(*it, result)) return h;
  }
  return nullptr;
}

KVOSpecFeature* ToolOf(KVOSpecFeature* f) {
  // The climb starts at the father, so a body passed in is not its own tool.
  for (KVOSpecFeature* father = f ? f->GetFatherFeature() : nullptr; father;
       father = father->GetFatherFeature())
    if (KVOMfModel::IsBody(father) || KVOMfModel::IsSet(father)) return father;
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
    // For a part only the main body is searched, or the whole part when it has none.
    if (f->IsSubTypeOf("MechanicalPart"_kind) && f->GetFeatureAttr("MainBody"))
      scope = f->GetFeatureAttr("MainBody");
    // If no descendant holds the result, the container itself stays the answer.
    if (KVOSpecFeature* h = Holder(scope, f->GetResult())) holder = h;
  }
  return KVOISpecObject_var(static_cast<KVOISpecObject*>(holder));
}

KVOISpecObject_var KVOMfProceduralServices::GetMasterFeature(KVOBaseUnknown* object, int) {
  return KVOMfBRepServices::GetMasterFeature(object);
}

int KVOMfProceduralServices::IsSameTools(KVOBaseUnknown* first, KVOBaseUnknown* second) {
  KVOSpecFeature* tool = ToolOf(KVOSpecFeature::From(first));
  // The null test keeps two features without a tool from matching each other.
  return tool && tool == ToolOf(KVOSpecFeature::From(second)) ? 1 : 0;
}

int KVOMfProceduralServices::CompareFeature(KVOBaseUnknown* first, KVOBaseUnknown* second) {
  int order = 0;
  return SUCCEEDED(KVOGofOrderingServices::ComparePosition(first, second, order)) ? order : 0;
}
