/*
 * Handles how a rep leaves its parents and what becomes of its last reference. ReleaseFromParent
 * either drops a bag's reference or parks the rep in a static list, which ReleaseDetachedReps
 * empties. Destroy marks the rep dead before it leaves its bags, because only reps that are not
 * dead are parked.
 */
#include "KVORep.h"

#include <algorithm>

#include "KVO3DBagRep.h"
#include "KVOHandle.h"

KVO_IMPLEMENT_CLASS(KVORep, Implementation, KVOBaseUnknown)

namespace {
// Reps taken out of their last bag, each with the reference that bag held.
std::vector<KVORep*>& Detached() {
  static std::vector<KVORep*> reps;
  return reps;
}
}  // namespace

KVORep::KVORep() = default;

KVORep::~KVORep() = default;

KVORep* KVORep::GetRepParents(int index) const {
  return index >= 0 && index < GetNbParents() ? _parents[index] : nullptr;
}

void KVORep::AttachTo(KVORep* parent) {
  // A parent attached twice is listed twice, and DetachFrom takes out one entry a call.
  _parents.push_back(parent);
}

void KVORep::DetachFrom(KVORep* parent) {
  auto it = std::find(_parents.begin(), _parents.end(), parent);
  if (it != _parents.end()) _parents.erase(it);
}

void KVORep::ReleaseFromParent(KVORep* child) {
  if (child->GetRefCount() == 1 && !child->_dead) {
    // The bag's reference moves to the list as it is, hence no Release here.
    Detached().push_back(child);
    return;
  }
  child->Release();
}

void KVORep::ReleaseDetachedReps() {
  std::vector<KVORep*> reps;
  // Swapped out first, so a rep parked during these releases joins the static list, not the vector
  // being walked, and waits for the next call.
  reps.swap(Detached());
  for (KVORep* rep : reps) rep->Release();
}

int KVORep::CountDetachedReps() {
  return static_cast<int>(Detached().size());
}

void KVORep::Destroy() {
  // Keep ourselves alive while the parents let go; a rep nobody holds goes at the end.
  AddRef();
  _dead = true;
  while (!_parents.empty()) {
    auto* bag = dynamic_cast<KVO3DBagRep*>(_parents.back());
    // Each turn must shorten _parents or the loop would not end, so an entry that is no bag, or
    // whose bag does not answer S_OK, is dropped by hand.
    if (!bag || bag->RemoveChild(this) != S_OK) _parents.pop_back();
  }
  Release();
}

void KVORep::SetShowMode(int mode, int flag) {
  _attributes[KVOVPGlobalType].SetShowAttr(mode, flag);
}

int KVORep::GetShowMode() const {
  int show = 0;
  _attributes[KVOVPGlobalType].GetShowAttr(show);
  return show;
}

void KVORep::SetGraphicAttribute(int geomType, KVOVisPropertyType type,
                                 const KVOVisPropertiesValues& values) {
  if (geomType < 0 || geomType >= KVOVPGeomTypeCount) return;
  if (type == KVOVPAllPropertyType) {
    // Properties not set in values are skipped, so the rep keeps what it had for them.
    for (int t = 0; t < KVOVPAllPropertyType; ++t) {
      auto kind = static_cast<KVOVisPropertyType>(t);
      if (values.IsSet(kind)) _attributes[geomType].CopyProperty(values, kind);
    }
    return;
  }
  if (values.IsSet(type)) _attributes[geomType].CopyProperty(values, type);
}

const KVOVisPropertiesValues& KVORep::GetGraphicAttributes(int geomType) const {
  static const KVOVisPropertiesValues none;
  return geomType >= 0 && geomType < KVOVPGeomTypeCount ? _attributes[geomType] : none;
}
