/*
 * Filters two levels of nodes by kind, first the public containers and then the publications
 * directly under them.
 */
#include "KVOPrdListPublications.h"

#include "KVOKind.h"
#include "KVOPrdRootProduct.h"
#include "KVOSpecFeature.h"

std::vector<KVOSpecFeature*> KVOPrdListPublications(KVOBaseUnknown* product) {
  std::vector<KVOSpecFeature*> publications;
  KVOSpecFeature* p = KVOSpecFeature::From(product);
  if (!p || !p->IsSubTypeOf("Product"_kind)) return publications;
  KVOSpecFeature* part = KVOPrdRootProduct::ShownPart(p);
  // ShownPart may also return a "ShapeRep" link, so the containers are compared: a part in the
  // product's own container leaves the product itself as publisher.
  const bool fromItsPart = part && part->GetContainer() != p->GetContainer();
  for (KVOSpecFeature* container : (fromItsPart ? part : p)->GetChildren())
    if (container->IsSubTypeOf("PrdPublicContainer"_kind))
      for (KVOSpecFeature* publication : container->GetChildren())
        if (publication->IsSubTypeOf("PrdPublication"_kind)) publications.push_back(publication);
  return publications;
}
