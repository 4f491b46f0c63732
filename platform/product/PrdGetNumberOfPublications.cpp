#include "PrdGetNumberOfPublications.h"

#include "KVOSpecFeature.h"

int PrdGetNumberOfPublications(KVOBaseUnknown* product) {
  KVOSpecFeature* p = KVOSpecFeature::From(product);
  if (!p || !p->IsSubTypeOf("Product")) return 0;
  int count = 0;
  for (KVOSpecFeature* container : p->GetChildren())
    if (container->IsSubTypeOf("PrdPublicContainer"))
      for (KVOSpecFeature* publication : container->GetChildren())
        if (publication->IsSubTypeOf("PrdPublication")) ++count;
  return count;
}
