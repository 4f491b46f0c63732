/*
 * Builds a bag for the product and has the visualisation manager build the part's rep to go inside
 * it.
 */
#include "KVOPrdProductVisu.h"

#include "KVO3DBagRep.h"
#include "KVOI3DGeoVisu.h"
#include "KVOPrdRootProduct.h"
#include "KVOSpecFeature.h"
#include "KVOVisManager.h"

KVO_IMPLEMENT_EXTENSION(KVOPrdProductVisu, DataExtension, KVOExtIVisu, "Product")
KVO_TIE_CHAINED(KVOI3DGeoVisu, KVOPrdProductVisu)

KVORep* KVOPrdProductVisu::BuildRep() {
  KVOSpecFeature* product = KVOSpecFeature::From(GetVisuObject());
  if (!product) return nullptr;
  auto* bag = new KVO3DBagRep;
  if (KVOSpecFeature* part = KVOPrdRootProduct::ShownPart(product))
    if (KVORep* rep = KVOVisManager::GetVisManager()->BuildRep(
            KVOModelIdentificator(static_cast<KVOISpecObject*>(part)), IID_KVOI3DGeoVisu))
      bag->AddChild(rep);
  return bag;
}
