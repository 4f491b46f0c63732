/*
 * Finds the rep to show for an object in simulation, through the envelope that answers for the
 * current window's interface. A body's envelope builds its own simulation rep; a solid feature
 * first has its parent body simulate it, and its own rep is read afterwards. The simulated object
 * is shared through one global weak reference, which the body envelope sets before it builds.
 */
#include "KVOWoxSimulationServices.h"

#include "KVOBaseUnknown_WR.h"
#include "KVOI3DGeoVisu.h"
#include "KVOIMf3DBehavior.h"
#include "KVOISpecObject.h"
#include "KVOIVisu.h"
#include "KVOMfViewDefs.h"
#include "KVOWoxMultiViewer.h"
#include "KVOWoxObjectQueries.h"
#include "KVOWoxToolVisuAbstract.h"
#include "KVOWoxVisuTree.h"

using namespace KVOWoxObjectQueries;

namespace {
// One for the whole process: storing another object replaces the one before.
KVOBaseUnknown_WR g_simulated;
}  // namespace

void KVOWoxSimulationServices::SetSimulatedObject(const KVOBaseUnknown_var& object) {
  g_simulated = object.get();
}

KVOBaseUnknown_var KVOWoxSimulationServices::GetSimulatedObject() {
  return g_simulated.Get();
}

HRESULT KVOWoxSimulationServices::GetRepForSimulation(const KVOBaseUnknown_var& object, KVORep*& rep) {
  rep = nullptr;
  if (!object) return E_FAIL;
  IID visuIID = IID_KVOI3DGeoVisu;
  // The 3D geometry interface set above stands unless this call puts another in its place.
  KVOWoxMultiViewer::GetCurrentVisuIID(visuIID);
  KVOIMf3DBehavior_var behaviour(object.get());
  // Bodies and sets answer the 3D behaviour here too: they are told by their envelope.
  if (auto* body = EnvelopeOf<KVOWoxToolVisuAbstract>(VisuOf(object.get(), visuIID)); body || !behaviour) {
    if (body) body->GetRepForSimulation(rep);
    return rep ? S_OK : E_FAIL;
  }
  // Only a solid feature needs its body to run first. The result of that simulation is not looked
  // at: success depends on whether the feature has a rep in the end.
  if (SUCCEEDED(behaviour->IsASolid())) {
    KVOISpecObject* parent = nullptr;
    KVOISpecObject_var held;
    if (SUCCEEDED(KVOWoxVisuTree::GetVisuParent(object.get(), parent, KVOUnicodeString(MfUnsetView))) &&
        parent)
      held.Attach(parent);  // handed over with one reference
    if (auto* body = held ? EnvelopeOf<KVOWoxToolVisuAbstract>(VisuOf(held.get(), visuIID)) : nullptr)
      body->SimulateCurrentFeature(object, nullptr);
  }
  if (KVOIVisu_var visu = VisuOf(object.get(), visuIID)) rep = visu->GetRep();
  return rep ? S_OK : E_FAIL;
}
