#include "KVOBagRepBuilder.h"

#include "KVO3DBagRepWithToleranceScale.h"
#include "KVOError.h"
#include "KVOGeometry.h"
#include "KVOIVisu.h"
#include "KVOKind.h"
#include "KVOModelIdentificator.h"
#include "KVOSurfacicRep.h"
#include "KVOVisManager.h"
#include "KVOVisuIIDRegistry.h"
#include "KVOVisuQueries.h"

namespace {
// A component that answers for itself: not null and not a null component.
bool IsLive(KVOBaseUnknown* object) {
  if (!object) return false;
  void* out = nullptr;
  if (FAILED(object->QueryInterface(IID_KVOBaseUnknown, &out))) return false;
  KVOBaseUnknown_var unknown;
  unknown.Attach(static_cast<KVOBaseUnknown*>(out));  // the query's reference
  return !unknown.IsNull();
}

KVO3DBagRep* NewScaledBag(float scale) {
  auto* bag = new KVO3DBagRepWithToleranceScale;
  bag->SetToleranceScale(scale);
  return bag;
}
}  // namespace

KVOBagRepBuilder::KVOBagRepBuilder(const IID& iid) : _bag(new KVO3DBagRep), _iid(iid) {}

KVOBagRepBuilder::KVOBagRepBuilder(const IID& iid, float scale) : _bag(NewScaledBag(scale)), _iid(iid) {}

KVOBagRepBuilder::KVOBagRepBuilder(KVO3DBagRep* bag, const IID& iid) : _bag(bag), _iid(iid) {}

KVOBagRepBuilder::~KVOBagRepBuilder() {
  _bag = nullptr;
}

int KVOBagRepBuilder::AddChildRep(KVOBaseUnknown* object) {
  if (!_bag || !IsLive(object) || !KVOVisuQueries::IsDisplayable(object)) return 0;
  KVORep* rep = nullptr;
  // One child whose rep cannot be built must not keep the letter from building the others; errors
  // that are not the platform's go on to the letter's envelope.
  KVOTry {
    rep = KVOVisManager::GetVisManager()->BuildRep(KVOModelIdentificator(object), _iid);
  }
  KVOCatch(KVOError, error) {
    error->Flush();
    rep = nullptr;
  }
  KVOEndTry;
  if (!rep || FAILED(_bag->AddChild(rep))) return 0;
  return 1;
}

int KVOBagRepBuilder::RemoveChildRep(KVOBaseUnknown* object) {
  if (!_bag || !IsLive(object)) return 0;
  KVOIVisu_var visu;
  visu.Attach(KVOVisuIIDRegistry::QueryVisu(object, _iid));  // handed over with one reference
  if (!visu) return 0;
  KVORep* rep = visu->GiveRep();
  if (!rep) return 0;
  KVOClassHandle<KVORep> kept(rep);  // the bag may hold the last reference
  _bag->RemoveChild(rep);
  if (rep->IsAKindOf("KVOSurfacicRep"_kind)) rep->Destroy();
  return 1;
}

int KVOBagRepBuilder::RemoveAllChildren() {
  if (!_bag) return 0;
  const KVOListPtrKVORep* children = _bag->GetChildren();
  while (children && children->Size() > 0) {
    KVOClassHandle<KVORep> child((*children)[children->Size()]);
    _bag->RemoveChildren(child.get());
    // Reps of features stay with their visualisation; one made for bare geometry has no other owner.
    KVOGeometry_var geometry(child->GetIdentificator().GetId());
    if (geometry) child->Destroy();
  }
  _bag->GetBoundingElement().SetInfinite();
  return 1;
}
