/*
 * Keeps a bag of reps in step with the objects of the set. ElementAdded records each object with
 * the rep it put in the bag, and ElementRemoved uses that record to take the same rep out. Viewers
 * are kept apart, as serials turned into pointers on request.
 */
#include "KVOISO.h"

#include <algorithm>

#include "KVO3DBagRep.h"
#include "KVOI3DGeoVisu.h"
#include "KVOViewer.h"

KVO_IMPLEMENT_CLASS(KVOISO, Implementation, KVOSO)

KVOISO::KVOISO() : _bag(new KVO3DBagRep) {}

KVOISO::~KVOISO() {
  // Emptied here and not left to the base destructor, where virtual calls would no longer reach
  // this class's ElementRemoved.
  Empty(0);
}

void KVOISO::ElementAdded(KVOBaseUnknown* element) {
  KVOI3DGeoVisu_var visu(element);
  if (!visu) return;
  KVORep* rep = visu->GiveRep();
  // A rep the bag does not accept is not recorded, so a later removal leaves the bag alone.
  if (!rep || _bag->AddChild(rep) != S_OK) return;
  // Keyed by GetImpl(0), as in ElementRemoved, so both look up the object by the same pointer.
  _shown.push_back({element->GetImpl(0), KVOClassHandle<KVORep>(rep)});
}

void KVOISO::ElementRemoved(KVOBaseUnknown* element) {
  KVOBaseUnknown* self = element->GetImpl(0);
  auto it = std::find_if(_shown.begin(), _shown.end(), [self](const Shown& s) { return s.element == self; });
  if (it == _shown.end()) return;
  // Copied before the erase, which invalidates the iterator; the handle keeps the rep alive until
  // RemoveChild is done.
  const KVOClassHandle<KVORep> rep = it->rep;
  _shown.erase(it);
  _bag->RemoveChild(rep.get());
}

HRESULT KVOISO::AddViewer(KVOViewer* viewer) {
  if (!viewer) return E_INVALIDARG;
  if (std::find(_viewers.begin(), _viewers.end(), viewer->GetSerial()) == _viewers.end())
    _viewers.push_back(viewer->GetSerial());
  return S_OK;
}

std::vector<KVOViewer*> KVOISO::GetViewers() const {
  std::vector<KVOViewer*> live;
  // A serial with no live viewer is skipped, so callers get no null entries.
  for (unsigned serial : _viewers)
    if (KVOViewer* viewer = KVOViewer::FromSerial(serial)) live.push_back(viewer);
  return live;
}
