#include "KVOPrdListPublications.h"

#include "KVOKind.h"
#include "KVOSpecFeature.h"

std::vector<KVOSpecFeature*> KVOPrdListPublications(KVOBaseUnknown* product) {
  std::vector<KVOSpecFeature*> publications;
  KVOSpecFeature* p = KVOSpecFeature::From(product);
  if (!p || !p->IsSubTypeOf("Product"_kind)) return publications;
  for (KVOSpecFeature* container : p->GetChildren())
    if (container->IsSubTypeOf("PrdPublicContainer"_kind))
      for (KVOSpecFeature* publication : container->GetChildren())
        if (publication->IsSubTypeOf("PrdPublication"_kind)) publications.push_back(publication);
  return publications;
}
