#include "KVOGofGetProductsFromPart.h"

#include <algorithm>

#include "KVOKind.h"
#include "KVOSpecFeature.h"

KVOListValKVOBaseUnknown_var* KVOGofGetProductsFromPart(KVOBaseUnknown* part) {
  KVOSpecFeature* p = KVOSpecFeature::From(part);
  if (!p || !p->IsSubTypeOf("MechanicalPart"_kind)) return nullptr;
  std::vector<KVOSpecFeature*> products;
  for (KVOSpecFeature* f : p->GetPointingFeatures())
    if (f->IsSubTypeOf("Product"_kind) && f->GetFeatureAttr("ShapeRep") == p &&
        std::find(products.begin(), products.end(), f) == products.end())
      products.push_back(f);
  std::sort(products.begin(), products.end(),
            [](const KVOSpecFeature* a, const KVOSpecFeature* b) { return a->GetId() < b->GetId(); });
  auto* list = new KVOListValKVOBaseUnknown_var;
  for (KVOSpecFeature* f : products) list->Append(KVOBaseUnknown_var(static_cast<KVOISpecObject*>(f)));
  return list;
}
