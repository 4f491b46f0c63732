#include "PrdGetNumberOfPublications.h"

#include "KVOKind.h"
#include "KVOSpecFeature.h"

int PrdGetNumberOfPublications(KVOBaseUnknown* product) {
  KVOSpecFeature* p = KVOSpecFeature::From(product);
  if (!p || !p->IsAKindOf("Product"_kind)) return 0;
  int count = 0;
  for (KVOSpecFeature* container : p->GetChildren())
    if (container->IsAKindOf("PrdPublicContainer"_kind))
      for (KVOSpecFeature* publication : container->GetChildren())
        if (publication->IsAKindOf("PrdPublication"_kind)) ++count;
  return count;
}
