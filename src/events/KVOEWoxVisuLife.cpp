/*
 * Follows a feature for its representations: its deletion is dispatched through the feature's
 * model events, its update redraws the node. Subscribe records what is wanted in the flag word,
 * then takes the parent, the delete callback and a place in the controller's list. Disarm undoes
 * these but keeps the wanted bits, from which Rearm arms the life again. The controller reads and
 * writes the neighbour pointers directly.
 */
#include "KVOEWoxVisuLife.h"

#include "KVODelete.h"
#include "KVOEWoxVisuLifeControler.h"
#include "KVOIMf3DBehavior.h"
#include "KVOIModelEvents.h"
#include "KVOIRedrawEvent.h"
#include "KVOISpecEvents.h"
#include "KVOIVisProperties.h"
#include "KVOMechFeatModelEvent.h"
#include "KVOSpecNewEvents.h"
#include "KVOWoxModifyAttribute.h"
#include "KVOWoxObjectQueries.h"
#include "KVOWoxVisuLifeManagement.h"
#include "KVOZOLTServices.h"

KVO_IMPLEMENT_EXTENSION(KVOEWoxVisuLife, DataExtension, KVOBaseUnknown, "MechanicalPart",
                        "GeometricalElement3D", "PRTSketch", "MechanicalTool", "HYXTool", "HybridBody",
                        "MechanicalSet", "MechanicalElement")
KVO_TIE(KVOIWoxVisuLife, KVOEWoxVisuLife)

KVOEWoxVisuLife::~KVOEWoxVisuLife() {
  LetGo();
}

void KVOEWoxVisuLife::ChangeComponentState(KVOComponentState oldState, KVOComponentState newState,
                                           const KVOSysChangeComponentStateContext* ctx) {
  if (newState == KVOComponentStateDestroyed) LetGo();
  KVOEventSubscriber::ChangeComponentState(oldState, newState, ctx);
}

// Disarm comes first because it needs the controller and the neighbours to take the life out of
// the list. A second call, as from the destructor, finds no flag left to undo.
void KVOEWoxVisuLife::LetGo() {
  Disarm();
  _controler = nullptr;
  _previous = _next = nullptr;
}

KVOIWoxVisuLifeControler_var KVOEWoxVisuLife::Controler() const {
  return KVOIWoxVisuLifeControler_var(_controler.Raw());
}

void KVOEWoxVisuLife::Subscribe(int mask) {
  // The wanted bits are replaced, not added to: mask 5 gives DeleteWanted, MaskBit2 and
  // LinkWanted, 0x411, while mask 1 asks for no link.
  _flags &= ~(DeleteWanted | MaskBit1 | MaskBit2 | LinkWanted);
  if (mask & 0x1) _flags |= DeleteWanted;
  if (mask & 0x2) _flags |= MaskBit1;
  if (mask & 0x4) _flags |= MaskBit2;
  if (mask & 0x6) _flags |= LinkWanted;
  // A held parent marks the life as already armed, so a later call changes only the wanted bits.
  // Without one the steps are tried again, and their own flags prevent a second callback or link.
  if (_visuParent) return;
  // The parent comes before the link because AddVisuLife indexes the life under the parent it
  // holds by then.
  RefreshVisuParent();
  SubscribeToDelete();
  LinkToControler();
}

void KVOEWoxVisuLife::SubscribeToDelete() {
  if (!(_flags & DeleteWanted) || (_flags & DeleteSubscribed)) return;
  KVOBaseUnknown* feature = GetImpl(0);
  KVOISpecEvents_var events(feature);
  if (!events) return;
  AddCallback(feature, events->GetDeleteEvent(), KVO_CALLBACK_METHOD(KVOEWoxVisuLife::OnDelete));
  _flags |= DeleteSubscribed;
}

void KVOEWoxVisuLife::LinkToControler() {
  if (!(_flags & LinkWanted) || (_flags & Linked)) return;
  KVOBaseUnknown* feature = GetImpl(0);
  KVOIWoxVisuLifeControler_var controler = Controler();
  if (!controler) {
    controler = KVOZOLTServices(feature).Container().get();
    // Set before AddVisuLife, which refuses a life whose controller is not the one called.
    _controler = controler.get();
  }
  KVOIWoxVisuLife_var self(feature);
  if (controler && self && controler->AddVisuLife(self) == 0) _flags |= Linked;
}

void KVOEWoxVisuLife::RefreshVisuParent() {
  KVOBaseUnknown* feature = GetImpl(0);
  KVOISpecObject_var parent = KVOWoxObjectQueries::VisuParentOf(feature);
  if (!parent) return;
  KVOEWoxVisuLifeControler* controler =
      (_flags & Linked) ? KVOImplAs<KVOEWoxVisuLifeControler>(Controler().get()) : nullptr;
  if (_visuParent) {
    KVOWoxVisuLifeManagement::RefreshFatherOfOrderedGeometricalSetSubElement(feature);
    // Index skips a life that still has an indexed parent, so without this step the life would
    // stay under the old one.
    if (controler) controler->Unindex(this);
    _visuParent = NULL_var;
  }
  _visuParent = parent.get();
  if (controler) controler->Index(this);
}

void KVOEWoxVisuLife::SubscribeToUpdate(int mode) {
  KVOBaseUnknown* feature = GetImpl(0);
  // Both modes use the same two callbacks, so going from 0 to 1 only changes the flag; mode 0
  // after mode 1 changes nothing.
  if (!(_flags & UpdateGroup)) {
    if (mode != 0 && mode != 1) return;
    AddCallback(feature, KVOSpecNewEvents::UpdateEvent(), KVO_CALLBACK_METHOD(KVOEWoxVisuLife::OnUpdate));
    AddCallback(feature, KVOSpecNewEvents::UpdateStampEvent(),
                KVO_CALLBACK_METHOD(KVOEWoxVisuLife::OnUpdate));
    _flags = (_flags & ~UpdateGroup) | (mode == 0 ? UpdateMode0 : UpdateMode1);
  } else if (mode == 1) {
    _flags = (_flags & ~UpdateGroup) | UpdateMode1;
  }
}

void KVOEWoxVisuLife::OnUpdate(KVOCallbackEvent, void*, KVONotification*, KVOSubscriberData, KVOCallback) {
  KVOBaseUnknown* feature = GetImpl(0);
  if (KVOIRedrawEvent_var redraw = feature) redraw->Redraw();
  // Mode 0 stops at the redraw; mode 1 goes on to an attribute change, provided the feature has
  // visual properties and IsAShape succeeds.
  if ((_flags & UpdateGroup) != UpdateMode1 || !KVOIVisProperties_var(feature)) return;
  KVOIMf3DBehavior_var behaviour(feature);
  if (!behaviour || FAILED(behaviour->IsAShape())) return;
  if (KVOIModelEvents_var events = feature) {
    KVOWoxModifyAttribute attribute(feature, KVOWoxChildrenType2);
    events->Dispatch(attribute);
  }
}

void KVOEWoxVisuLife::OnDelete(KVOCallbackEvent, void*, KVONotification*, KVOSubscriberData, KVOCallback) {
  Delete();
}

// The deletion is dispatched while the life is still linked and holds its parent, and the life is
// disarmed afterwards. The Deleted mark stays until ResetDeleted or Rearm.
void KVOEWoxVisuLife::Delete() {
  KVOBaseUnknown* feature = GetImpl(0);
  // What the deletion reaches may let go of the feature's last other holder.
  const KVOBaseUnknown_var keep(feature);
  if (KVOIModelEvents_var events = feature) {
    KVODelete deletion(feature);
    events->Dispatch(deletion);
  }
  Disarm();
  RemoveSubscriberCallbacks(feature);
  _flags &= ~DeleteSubscribed;
  _flags |= Deleted;
}

void KVOEWoxVisuLife::Disarm() {
  KVOBaseUnknown* feature = GetImpl(0);
  // Linked alone decides: a life whose mask no longer asks for the link is still in the list. The
  // neighbours are mended also when the container went first, taking its end of the list with it.
  if (_flags & Linked) {
    KVOIWoxVisuLifeControler_var controler = Controler();
    if (auto* impl = KVOImplAs<KVOEWoxVisuLifeControler>(controler.get())) impl->Unindex(this);
    // Between A and C, the two are joined to each other; with no predecessor the controller's
    // first life becomes C, or null when this life was alone.
    if (_previous) {
      _previous->_next = _next;
    } else if (controler) {
      KVOIWoxVisuLife_var next(_next ? _next->GetImpl(0) : nullptr);
      controler->SetFirstVisuLife(next);
    }
    if (_next) _next->_previous = _previous;
    _flags &= ~Linked;
    _previous = _next = nullptr;
  }
  if (_flags & DeleteSubscribed) {
    RemoveSubscriberCallbacks(feature);
    _flags &= ~DeleteSubscribed;
  }
  if (_flags & UpdateGroup) {
    RemoveCallbacksOn(feature, KVOSpecNewEvents::UpdateEvent());
    RemoveCallbacksOn(feature, KVOSpecNewEvents::UpdateStampEvent());
    _flags &= ~UpdateGroup;
  }
  // An empty parent is what lets the next Subscribe or Rearm do its full work.
  _visuParent = NULL_var;
}

void KVOEWoxVisuLife::SetUndoDeleteMode(int mode) {
  if (mode != 0 && mode != 1) return;
  if (mode == 0) Disarm();
  KVOIModelEvents_var events(GetImpl(0));
  if (auto* dispatcher = KVOImplAs<KVOMechFeatModelEvent>(events.get())) dispatcher->SetUndoDelete(mode == 0);
}

HRESULT KVOEWoxVisuLife::Rearm() {
  _flags &= ~Deleted;
  // A life never subscribed (a feature just read) is left to its first Subscribe: holding a parent
  // already would make that Subscribe skip the delete subscription and the link.
  if (_visuParent || !(_flags & (DeleteWanted | MaskBit1 | MaskBit2))) return S_OK;
  RefreshVisuParent();
  SubscribeToDelete();
  LinkToControler();
  return S_OK;
}
