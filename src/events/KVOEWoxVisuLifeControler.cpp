/*
 * Chains the visualisation lives of a container and reacts to two removals. AddVisuLife puts a
 * life at the head and indexes it by parent; the life takes itself out again in its Disarm,
 * calling Unindex and, when it was first, SetFirstVisuLife. Removing the container disarms the
 * whole list, while a removed object deletes just the lives indexed under it.
 */
#include "KVOEWoxVisuLifeControler.h"

#include <vector>

#include "ImplementationCCP_Mech.h"
#include "KVOEWoxVisuLife.h"
#include "KVOIWoxVisuLifeControler.h"
#include "KVOSpecContStream.h"

KVO_IMPLEMENT_EXTENSION(KVOEWoxVisuLifeControler, DataExtension, KVOBaseUnknown, "KVOPrtCont")
KVO_TIE(KVOIWoxVisuLifeControler, KVOEWoxVisuLifeControler)

namespace {
constexpr unsigned kContainerRemoval = 0x1;
constexpr unsigned kMechanicalRemoval = 0x2;

using Lives = std::vector<KVOClassHandle<KVOEWoxVisuLife>>;
}  // namespace

// The bits keep a repeated Init from adding a callback twice; OnRemoveContainer clears them along
// with the callbacks.
void KVOEWoxVisuLifeControler::Init() {
  KVOBaseUnknown* container = GetImpl(0);
  if (!(_subscriptions & kContainerRemoval)) {
    AddCallback(container, KVOSpecContStream::EvtRemoveContainer(),
                KVO_CALLBACK_METHOD(KVOEWoxVisuLifeControler::OnRemoveContainer));
    _subscriptions |= kContainerRemoval;
  }
  if (!(_subscriptions & kMechanicalRemoval)) {
    AddCallback(container, ImplementationCCP_Mech::EvtMechanicalCCPRemove(),
                KVO_CALLBACK_METHOD(KVOEWoxVisuLifeControler::OnMechanicalRemove));
    _subscriptions |= kMechanicalRemoval;
  }
}

// Moves only the head, leaving the neighbour pointers to the caller. Null empties the list; a life
// of another implementation leaves the head as it was.
void KVOEWoxVisuLifeControler::SetFirstVisuLife(KVOIWoxVisuLife* life) {
  if (!life) {
    _first = nullptr;
  } else if (auto* impl = KVOImplAs<KVOEWoxVisuLife>(life)) {
    _first = impl;
  }
}

int KVOEWoxVisuLifeControler::AddVisuLife(KVOIWoxVisuLife* life) {
  auto* impl = KVOImplAs<KVOEWoxVisuLife>(life);
  // A life alone in the list has no neighbours either.
  if (!impl || impl->_controler.Raw() != GetImpl(0) || impl->_previous || impl->_next || impl == _first)
    return 1;
  impl->_next = _first;
  if (_first) _first->_previous = impl;
  _first = impl;
  // The stamp is the key in the index, so it is set before Index. Adding A, B and C gives stamps
  // 1, 2 and 3 and the list C, B, A.
  impl->_linkStamp = ++_lastStamp;
  Index(impl);
  return 0;
}

void KVOEWoxVisuLifeControler::Index(KVOEWoxVisuLife* life) {
  KVOBaseUnknown* parent = life->_visuParent ? life->_visuParent->GetImpl(0) : nullptr;
  if (!parent || life->_indexedParent) return;
  _byParent[parent].emplace(life->_linkStamp, life);
  life->_indexedParent = parent;
}

// A life that was not indexed has a null parent here, a key Index does not store, so nothing is
// erased.
void KVOEWoxVisuLifeControler::Unindex(KVOEWoxVisuLife* life) {
  auto found = _byParent.find(life->_indexedParent);
  life->_indexedParent = nullptr;
  if (found == _byParent.end()) return;
  found->second.erase(life->_linkStamp);
  if (found->second.empty()) _byParent.erase(found);
}

void KVOEWoxVisuLifeControler::OnRemoveContainer(KVOCallbackEvent, void*, KVONotification*, KVOSubscriberData,
                                                 KVOCallback) {
  // Handling a life unlinks it, and may let go of other features: the lives are held first.
  Lives lives;
  for (KVOEWoxVisuLife* life = _first; life; life = life->_next) lives.emplace_back(life);
  for (const auto& life : lives) {
    // Disarm still needs the controller, so the weak reference is cleared after it.
    life->Disarm();
    life->_controler = nullptr;
  }
  KVOBaseUnknown* container = GetImpl(0);
  RemoveCallbacksOn(container, KVOSpecContStream::EvtRemoveContainer());
  RemoveCallbacksOn(container, ImplementationCCP_Mech::EvtMechanicalCCPRemove());
  _subscriptions = 0;
}

void KVOEWoxVisuLifeControler::OnMechanicalRemove(KVOCallbackEvent, void* removed, KVONotification*,
                                                  KVOSubscriberData, KVOCallback) {
  KVOBaseUnknown* parent = removed ? static_cast<KVOBaseUnknown*>(removed)->GetImpl(0) : nullptr;
  auto found = _byParent.find(parent);
  if (found == _byParent.end()) return;
  // In the list's order. A deletion may delete other lives or move them: each is held, and handled only
  // while it is still shown under the removed object.
  Lives lives;
  // Stamps 1, 2 and 3 are taken as 3, 2, 1. The copy is needed because Delete unindexes the life
  // and may erase the very entry that found points to.
  for (auto it = found->second.rbegin(); it != found->second.rend(); ++it) lives.emplace_back(it->second);
  for (const auto& life : lives)
    if (life->_indexedParent == parent) life->Delete();
}
