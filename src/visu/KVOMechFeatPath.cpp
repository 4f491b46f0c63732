#include "KVOMechFeatPath.h"

#include <vector>

#include "KVOIMechanicalFeature.h"
#include "KVOIPathAccess.h"
#include "KVOIPrtPart.h"
#include "KVOKind.h"
#include "KVOMfViewDefs.h"
#include "KVOPathElement.h"
#include "KVOWoxObjectQueries.h"
#include "KVOWoxVisuTree.h"
#include "KVOZOLTPathAnalyse.h"

KVO_IMPLEMENT_EXTENSION(KVOMechFeatPath, CodeExtension, KVOBaseUnknown, "MechanicalFeature")
KVO_TIE(KVOIPathAccess, KVOMechFeatPath)

namespace {
// Visualisation parents are short chains; a longer one has looped on itself.
constexpr int kMaxParents = 256;
}  // namespace

KVOPathElement* KVOMechFeatPath::GetPath() {
  KVOBaseUnknown* feature = GetImpl(0);
  auto* path = new KVOPathElement;
  path->AddRef();  // the caller's reference
  // Built from the feature upwards, then turned to run from the root.
  std::vector<KVOBaseUnknown_var> met;
  KVOISpecObject_var x(feature);
  while (x && static_cast<int>(met.size()) < kMaxParents) {
    met.emplace_back(x.get());
    if (!x->GetImpl()->IsAKindOf("HYXInternal"_kind)) path->AddChildElement(x);
    KVOPathElement between;
    KVOISpecObject* parent = nullptr;
    if (FAILED(KVOWoxVisuTree::GetVisuParent(x, parent, MfUnsetView, &between))) break;
    KVOISpecObject_var held;
    held.Attach(parent);  // handed over with one reference
    between.InitToTopElement();
    while (KVOBaseUnknown* element = between.NextChildElement()) path->AddChildElement(element);
    bool looped = false;
    for (const KVOBaseUnknown_var& m : met) looped = looped || KVOWoxObjectQueries::Same(m, held);
    x = looped ? KVOISpecObject_var() : held;
  }
  if (!KVOZOLTPathAnalyse(path).Search(IID_KVOIPrtPart)) {
    KVOIMechanicalFeature_var mechanical(feature);
    KVOISpecObject_var part = mechanical ? mechanical->GetPart() : NULL_var;
    if (part) path->AddChildElement(part);
  }
  path->Reverse();
  return path;
}
