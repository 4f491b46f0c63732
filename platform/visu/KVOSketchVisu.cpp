/*
 * Builds a sketch's rep as a bag around the rep of its current result, and remembers that result
 * so that GiveRep can tell when the rep is stale.
 */
#include "KVOSketchVisu.h"

#include "KVO3DBagRep.h"
#include "KVOI3DGeoVisu.h"
#include "KVOSpecFeature.h"
#include "KVOVisManager.h"

KVO_IMPLEMENT_EXTENSION(KVOSketchVisu, DataExtension, KVOExtIVisu, "Sketch")
KVO_TIE_CHAINED(KVOI3DGeoVisu, KVOSketchVisu)

KVOBaseUnknown* KVOSketchVisu::Result() {
  KVOSpecFeature* sketch = KVOSpecFeature::From(GetVisuObject());
  return sketch ? sketch->GetResult() : nullptr;
}

KVORep* KVOSketchVisu::BuildRep() {
  if (!KVOSpecFeature::From(GetVisuObject())) return nullptr;
  auto* bag = new KVO3DBagRep;
  KVOBaseUnknown* wire = Result();
  // Remembered even when null, so that a first result arriving later differs from it and causes a
  // rebuild.
  _shown = KVOBaseUnknown_WR(wire);
  if (wire)
    if (KVORep* rep =
            KVOVisManager::GetVisManager()->BuildRep(KVOModelIdentificator(wire), IID_KVOI3DGeoVisu))
      bag->AddChild(rep);
  return bag;
}

KVORep* KVOSketchVisu::GiveRep() {
  if (HasRep() && _shown.Raw() != Result()) SetRepNotUpToDate();
  return KVOExtIVisu::GiveRep();
}
