/*
 * Flattens the tree into one list up front, so the iterator walks a snapshot of the structure.
 */
#include "KVOPrdServicesUI.h"

#include "KVOKind.h"
#include "KVOPrdInstanceIterator.h"
#include "KVOSpecFeature.h"

namespace {
void Collect(KVOSpecFeature* product, KVOListValKVOBaseUnknown_var& out) {
  for (KVOSpecFeature* c : product->GetChildren()) {
    // Skipping a child skips its whole subtree too; show state 0 counts as shown.
    if (!c->IsSubTypeOf("Product"_kind) || !c->IsActive() || c->GetShowState() != 0) continue;
    out.Append(KVOBaseUnknown_var(static_cast<KVOISpecObject*>(c)));
    // Depth first: A with children A1 and A2, followed by B, gives A, A1, A2, B.
    Collect(c, out);
  }
}
}  // namespace

KVOPrdInstanceIterator* KVOPrdServicesUI::GetAllVisualizableInstances(KVOBaseUnknown* product) {
  KVOSpecFeature* p = KVOSpecFeature::From(product);
  if (!p || !p->IsSubTypeOf("Product"_kind)) return nullptr;
  KVOListValKVOBaseUnknown_var instances;
  Collect(p, instances);
  return new KVOPrdInstanceIterator(std::move(instances));
}
