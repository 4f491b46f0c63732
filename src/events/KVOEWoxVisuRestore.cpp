/*
 * Hands a feature's restore step to its life's Rearm, which clears the deleted mark and arms the
 * life again only if it was subscribed before.
 */
#include "KVOEWoxVisuRestore.h"

#include "KVOEWoxVisuLife.h"
#include "KVOIWoxVisuLife.h"
#include "KVOIZOLTRestore.h"

KVO_IMPLEMENT_EXTENSION(KVOEWoxVisuRestore, DataExtension, KVOBaseUnknown, "MechanicalPart",
                        "GeometricalElement3D", "MechanicalTool", "HYXTool", "HybridBody")
KVO_TIE(KVOIZOLTRestore, KVOEWoxVisuRestore)

HRESULT KVOEWoxVisuRestore::Restore() {
  KVOIWoxVisuLife_var life(GetImpl(0));
  auto* impl = KVOImplAs<KVOEWoxVisuLife>(life.get());
  return impl ? impl->Rearm() : E_FAIL;
}
