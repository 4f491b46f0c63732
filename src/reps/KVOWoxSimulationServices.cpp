#include "KVOWoxSimulationServices.h"

#include "KVOBaseUnknown_WR.h"
#include "KVOI3DGeoVisu.h"
#include "KVOIMf3DBehavior.h"
#include "KVOInterfaceCast.h"
#include "KVOWoxMultiViewer.h"

namespace {
KVOBaseUnknown_WR g_simulated;

// The rep the object's visualisation of that interface holds, or null.
KVORep* RepThrough(KVOBaseUnknown* object, const IID& visuIID) {
  void* out = nullptr;
  if (object->QueryInterface(visuIID, &out) != S_OK) return nullptr;
  KVOBaseUnknown_var visu;
  visu.Attach(KVOUnknownOfInterface(visuIID, out));  // takes over the query's reference
  auto* itf = dynamic_cast<KVOIVisu*>(visu.get());
  return itf ? itf->GetRep() : nullptr;
}
}  // namespace

void KVOWoxSimulationServices::SetSimulatedObject(const KVOBaseUnknown_var& object) {
  g_simulated = object.get();
}

KVOBaseUnknown_var KVOWoxSimulationServices::GetSimulatedObject() {
  return g_simulated.Get();
}

// Bodies and sets are simulated by their envelope, features through their body's; until those
// simulations exist, a feature answers the rep it shows.
HRESULT KVOWoxSimulationServices::GetRepForSimulation(const KVOBaseUnknown_var& object, KVORep*& rep) {
  rep = nullptr;
  if (!object) return E_FAIL;
  IID visuIID = IID_KVOI3DGeoVisu;
  KVOWoxMultiViewer::GetCurrentVisuIID(visuIID);
  if (KVOIMf3DBehavior_var(object.get())) rep = RepThrough(object.get(), visuIID);
  return rep ? S_OK : E_FAIL;
}
