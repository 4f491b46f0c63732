#include "KVOMechGeomVisuRep.h"

#include <vector>

#include "KVOIMf3DBehavior.h"
#include "KVOIMfViewResult.h"
#include "KVOISolidToolVisu.h"
#include "KVOMfViewDefs.h"
#include "KVOWoxObjectQueries.h"
#include "KVOWoxVisuTree.h"
#include "KVOZukViewServices.h"

// The modeler's catalog declares 3D geometry without its common base.
KVO_IMPLEMENT_EXTENSION(KVOMechGeomVisuRep, DataExtension, KVOBaseUnknown, "GeometricalElement",
                        "GeometricalElement3D")
KVO_BOA(KVOIVisuRepresentative, KVOMechGeomVisuRep)

namespace {
// Visualisation parents are short chains; a longer one has looped on itself.
constexpr int kMaxParents = 256;

// The main solid of the first visualisation parent that holds one in the view; null when none does.
KVOBaseUnknown_var MainSolidAbove(KVOBaseUnknown* element, const KVOUnicodeString& view) {
  std::vector<KVOBaseUnknown_var> met;
  KVOBaseUnknown_var x(element);
  while (static_cast<int>(met.size()) < kMaxParents) {
    KVOISpecObject* parent = nullptr;
    if (FAILED(KVOWoxVisuTree::GetVisuParent(x, parent, view))) break;
    KVOISpecObject_var held;
    held.Attach(parent);  // handed over with one reference
    for (const KVOBaseUnknown_var& m : met)
      if (KVOWoxObjectQueries::Same(m, held)) return NULL_var;
    if (KVOISolidToolVisu_var solids(held.get()); solids) {
      KVOBaseUnknown_var solid;
      solids->GetMainSolid(solid, view);
      if (solid) return solid;
    }
    met.emplace_back(held.get());
    x = met.back();
  }
  return NULL_var;
}
}  // namespace

HRESULT KVOMechGeomVisuRep::GetRepresentative(KVOBaseUnknown** representative, KVOBaseUnknown** body,
                                              const KVOUnicodeString& view) {
  if (!representative || !body) return E_FAIL;
  *representative = nullptr;
  *body = nullptr;
  KVOISpecObject_var element(ExtendedObject());
  if (!element) return E_FAIL;
  KVOBaseUnknown_var candidate(element.get());
  KVOListValKVOBaseUnknown_var bodies;
  KVOIMf3DBehavior_var behaviour(element);
  if (behaviour && behaviour->IsASolid() == S_OK) {
    KVOUnicodeString shown = view;
    if (view == KVOUnicodeString(MfUnsetView))
      KVOZukViewServices::GetViewContextInCurrentWindow(element, shown);
    candidate = MainSolidAbove(element, shown);
    KVOIMfViewResult_var result(candidate.get());
    if (!result) return E_FAIL;
    KVOISpecObject_var inView = result->GetResult(shown);
    if (inView) inView->ListObjectsOfClass("KVOBody", bodies);
  } else {
    element->ListObjectsOfClass("KVOBody", bodies);
  }
  if (bodies.Size() == 0 || !bodies[1]) return E_FAIL;
  *body = KVOBaseUnknown_var(bodies[1]).Detach();            // the caller's reference
  *representative = KVOBaseUnknown_var(candidate).Detach();  // the caller's reference
  return S_OK;
}
