#include "KVOFeatureAccessVisu.h"

#include "KVO3DBagRep.h"
#include "KVOExtIVisu.h"
#include "KVOIAscendant.h"
#include "KVOKind.h"
#include "KVOMfGetDiezele.h"
#include "KVOZukUtils.h"

KVO_IMPLEMENT_EXTENSION(KVOFeatureAccessVisu, OtherExtension, KVOExtIVisu, "KVOFeatureAccessImpl")
KVO_TIE(KVOI3DGeoVisu, KVOFeatureAccessVisu)

namespace {
// The naming context of the sub-reps a feature seen through a B-Rep object leaves in its container's rep.
constexpr int kAccessedFeatureContext = 2;

KVO3DBagRep* AsBag(KVORep* rep) {
  return rep && rep->IsAKindOf("KVO3DBagRep"_kind) ? dynamic_cast<KVO3DBagRep*>(rep) : nullptr;
}
}  // namespace

KVORep* KVOFeatureAccessVisu::BuildRep() {
  KVOIFeatureAccess_var access(GetImpl(0));
  KVOBaseUnknown_var feature = access ? access->GetFeature() : NULL_var;
  if (!feature) return nullptr;
  KVORep* containerRep = ContainerRepOf(access->GetBRepObject("KVOBaseUnknown").get());
  KVORep* shared = containerRep ? KVOZukUtils::RetrieveRep(containerRep, kAccessedFeatureContext,
                                                           static_cast<int>(KVOMfGetDiezele(feature.get())))
                                : nullptr;
  KVOI3DGeoVisu_var featureVisu(feature.get());
  if (!featureVisu || !shared) return nullptr;
  KVOClassHandle<KVORep> kept(shared);  // its bag may hold the last reference
  featureVisu->SetVisuRep(shared);
  KVORep* rep = featureVisu->GetRep();
  if (KVO3DBagRep* bag = shared->GetNbParents() == 1 ? AsBag(shared->GetRepParents(0)) : nullptr) {
    bag->RemoveChild(shared);
    if (rep) bag->AddChild(rep);
  }
  return rep;
}

KVORep* KVOFeatureAccessVisu::GiveRep() {
  KVOIFeatureAccess_var access(GetImpl(0));
  KVOBaseUnknown_var feature = access ? access->GetFeature() : NULL_var;
  KVOI3DGeoVisu_var featureVisu(feature.get());
  if (!featureVisu) return nullptr;
  if (KVORep* rep = featureVisu->GiveRep()) return rep;
  if (access->GetShowState() != 0) return nullptr;
  KVORep* held = featureVisu->GetRep();
  KVOIAscendant_var ascendant(GetImpl(0));
  if (!ascendant || !held) return held;
  KVOBaseUnknown_var parent = ascendant->GetParent();
  KVOI3DGeoVisu_var parentVisu(parent.get());
  // Asked again while still hidden, the rep is already there: one child, not one per call.
  if (KVO3DBagRep* bag = parentVisu ? AsBag(parentVisu->GiveRep()) : nullptr)
    if (bag->GetChildren()->Locate(held) <= 0) bag->AddChild(held);
  // Shown, then toggled as a show notification would: the access stays hidden and so does its rep.
  access->SetShowState(1);
  ToggleShow(held);
  return held;
}
