/*
 * Collects the refresh notifications of a mechanical part and sends them to the visualisation at
 * idle time, reduced to those still needed. Receive redirects a change to the element that owns
 * the affected properties; Dispatch then drops it, queues a clone in _pending or _attributes, or
 * sends it at once. OnIdle later runs SortNotifications and then FlushNotifications, which share
 * the tables of wholly refreshed objects and of bodies with attribute changes. A deletion is not
 * queued: it first purges what waits for its object. ClearNotifications ends the idle subscription
 * and empties both queues.
 */
#include "KVOMechPartModelEvent.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "KVOApplication.h"
#include "KVOBeginTransactionOn.h"
#include "KVOCommandDeletion.h"
#include "KVODelete.h"
#include "KVODeliveryTarget.h"
#include "KVODictionary.h"
#include "KVOEndTransactionOn.h"
#include "KVOGofSetServices.h"
#include "KVOGofToolForVisu.h"
#include "KVOI3DGeoVisu.h"
#include "KVOIBasicTool.h"
#include "KVOISpecObject.h"
#include "KVOIWoxPartModelEventManagement.h"
#include "KVOKind.h"
#include "KVOMechPartIdleCommand.h"
#include "KVOMechToolVisu.h"
#include "KVOMfPartGraphicModification.h"
#include "KVOMfViewDefs.h"
#include "KVOMfVisuModes.h"
#include "KVOModifyAttribut.h"
#include "KVOModifyReloadVisProperties.h"
#include "KVOModifyVisProperties.h"
#include "KVOModifyVisuMode.h"
#include "KVONotificationDispatcher.h"
#include "KVOOmbMonitor.h"
#include "KVOPathElement.h"
#include "KVOWoxModifyAttribute.h"
#include "KVOWoxModifyGeom.h"
#include "KVOWoxModifyInLinearBody.h"
#include "KVOWoxModifySolid.h"
#include "KVOWoxModifyTemporaryColor.h"
#include "KVOWoxModifyVisProperties.h"
#include "KVOWoxMultiViewer.h"
#include "KVOWoxToolVisuAbstract.h"
#include "KVOZOLTVisuInternalServices.h"

KVO_IMPLEMENT_EXTENSION(KVOMechPartModelEvent, DataExtension, KVOMechFeatModelEvent, "MechanicalPart")
KVO_BOA(KVOIModelEvents, KVOMechPartModelEvent)
KVO_TIE(KVOIWoxPartModelEventManagement, KVOMechPartModelEvent)
KVO_TIE(KVOIWoxModifyShowTransaction, KVOMechPartModelEvent)

namespace {
// The visualisation-events mode bits under which the part lets only deletions through (mode 4 of the
// notifiers is the second of them).
constexpr int kEventsModeDeletionsOnly = 0x2 | 0x4;
// Counter of the object-modeler monitor that counts what the part dispatches.
constexpr int kMonitorDispatched = 24;

// Merge rules that are not a notification class.
const char kVisPropertiesRule = 0;
// Only the addresses of these two constants count: MergeKeyOf stores them in the key's rule, where
// other notifications put their meta-object. Their equal values do not make the rules equal.
const char kLinearBodyRule = 0;

template <class T>
bool Exactly(const KVONotification& n) {
  return n.GetMetaObject() == T::MetaObject();
}
// Kind tests by meta-description: a cast across libraries compares type names.
template <class T>
const T* KindOf(const KVONotification* n) {
  return n && n->IsAKindOf(T::MetaObject()) ? static_cast<const T*>(n) : nullptr;
}

KVOBaseUnknown* ObjectOf(const KVONotification* n) {
  auto* entity = KindOf<KVOModelEntityNotification>(n);
  return entity ? entity->GetObject() : nullptr;
}

KVOBaseUnknown* Identity(KVOBaseUnknown* object) {
  return object ? object->GetImpl(0) : nullptr;
}

IID CurrentVisuIID() {
  IID iid = IID_KVOI3DGeoVisu;
  if (FAILED(KVOWoxMultiViewer::GetCurrentVisuIID(iid))) iid = IID_KVOI3DGeoVisu;
  return iid;
}

// The owner of the object's vis properties when it is another element than the object; else null.
KVOBaseUnknown_var OtherOwner(KVOBaseUnknown* object) {
  if (!object) return NULL_var;
  KVOBaseUnknown_var owner;
  if (FAILED(KVOZOLTVisuInternalServices::GetImpactForVisProperties(KVOBaseUnknown_var(object), owner)) ||
      !owner)
    return NULL_var;
  return owner->IsEqual(object) ? NULL_var : owner;
}

KVOBaseUnknown* LeafOf(const KVOPathElement& path) {
  KVOPathElement copy(path);
  copy.InitToLeafElement();
  return copy.NextFatherElement();
}

// The object's visualisation when its rep exists or can be made; null otherwise.
KVOHandle<KVOIVisu> ShownVisu(KVOBaseUnknown* object, int visuKind, const IID& visuIID) {
  KVOHandle<KVOIVisu> visu;
  // A negative kind already means that the object has no KVOI3DGeoVisu, so that query is spared.
  // Under another identifier the object must still be asked, since the kind was found from the 3D
  // interface alone.
  if (!object || (visuKind < 0 && visuIID == IID_KVOI3DGeoVisu)) return visu;
  void* itf = nullptr;
  if (FAILED(object->QueryInterface(visuIID, &itf))) return visu;
  visu.Attach(static_cast<KVOIVisu*>(itf));  // the reference the query gave
  const bool shown = visu->GiveRep() != nullptr ||
                     KVOZOLTVisuInternalServices::GetDressUpInterfaces(object, nullptr) == S_OK;
  return shown ? visu : KVOHandle<KVOIVisu>();
}
}  // namespace

KVOMechPartModelEvent::KVOMechPartModelEvent() {
  if (KVOApplication* application = KVOApplication::MainApplication()) {
    // Without a successful subscription the mode keeps its initial value. The command's creation
    // reference is held until ClearNotifications lets it go. The callback data is passed as
    // KVOBaseUnknown because OnIdle casts the void pointer back to exactly that type.
    _idleCommand = new KVOMechPartIdleCommand();
    // Refreshes wait for the idle moment only when one will come for them.
    if (SUCCEEDED(application->Subscribe(KVOApplication::IdleSubscription, _idleCommand,
                                         static_cast<KVOBaseUnknown*>(this), &KVOMechPartModelEvent::OnIdle)))
      _bufferingMode = Buffered;
  }
}

KVOMechPartModelEvent::~KVOMechPartModelEvent() {
  ClearNotifications();
  _managedObject = nullptr;
  _inputsToRemove.RemoveAll();
}

KVOBaseUnknown* KVOMechPartModelEvent::CreateItself() {
  return new KVOMechPartModelEvent();
}

void KVOMechPartModelEvent::ChangeComponentState(KVOComponentState oldState, KVOComponentState newState,
                                                 const KVOSysChangeComponentStateContext* ctx) {
  if (newState == KVOComponentStateAlive || newState == KVOComponentStateDestroyed) ClearNotifications();
  KVOMechFeatModelEvent::ChangeComponentState(oldState, newState, ctx);
}

// While an ImmediateDispatch is alive the new mode is only noted, and takes effect when the
// outermost one ends. Setting Hold at depth 1 leaves dispatch immediate until the depth is back to
// 0.
HRESULT KVOMechPartModelEvent::SetBufferingMode(int mode) {
  (_immediateDepth > 0 ? _modeAfterImmediate : _bufferingMode) = mode;
  return S_OK;
}

// Scopes may nest: the first saves the mode and the last restores it. With depths 0, 1, 2, 1, 0,
// an inner scope that saved too would record Immediate as the mode to return to.
KVOMechPartModelEvent::ImmediateDispatch::ImmediateDispatch(KVOMechPartModelEvent& events) : _events(events) {
  if (_events._immediateDepth++ == 0) _events._modeAfterImmediate = _events._bufferingMode;
  _events._bufferingMode = Immediate;
}

KVOMechPartModelEvent::ImmediateDispatch::~ImmediateDispatch() {
  if (--_events._immediateDepth == 0) _events._bufferingMode = _events._modeAfterImmediate;
}

// Reads _showMode, so callers change the mode only after this returns.
// MWoxModifyShowPendingWithoutGraphics wakes the show attribute but does without the
// KVOMfPartGraphicModification step.
void KVOMechPartModelEvent::WakeUpShow() {
  KVOBaseUnknown* part = GetImpl(0);
  KVOZOLTVisuInternalServices::WakeUpOnModifyShowAttribute(part, MWoxModifyShowApplied);
  if (_showMode == MWoxModifyShowPending) KVOMfPartGraphicModification(part);
}

void KVOMechPartModelEvent::SetModifyShowMode(MWoxModifyShowMode mode) {
  if (mode == MWoxModifyShowApplied &&
      (_showMode == MWoxModifyShowPending || _showMode == MWoxModifyShowPendingWithoutGraphics))
    WakeUpShow();
  _showMode = mode;
}

// The inputs are emptied for every mode, so a start without inputs or a stop leaves none behind. A
// mode outside the four named here keeps the managed object. Whether one is set also changes how
// GetNotificationKind rates linear-body changes.
void KVOMechPartModelEvent::SetManagedObjectInShapeBody(KVOBaseUnknown* object, KVOWoxManageChildMode mode) {
  _inputsToRemove.RemoveAll();
  if (mode == KVOWoxStartManaging || mode == KVOWoxStartManagingWithInputs) {
    _managedObject = object;
    if (mode == KVOWoxStartManagingWithInputs)
      KVOGofToolForVisu::FindInputsToRemoveFromVisualization(object, _inputsToRemove, 0);
  } else if (mode == KVOWoxStopManaging || mode == KVOWoxStopManagingWithInputs) {
    _managedObject = nullptr;
  }
}

void KVOMechPartModelEvent::GetManagedObjectInShapeBody(KVOBaseUnknown_var& object,
                                                        KVOListValKVOBaseUnknown_var& inputs) const {
  object = _managedObject.Get();
  inputs = _inputsToRemove;
}

void KVOMechPartModelEvent::AddInputsToRemove(const KVOListValKVOBaseUnknown_var& inputs, int append) {
  if (!append) _inputsToRemove.RemoveAll();
  for (int i = 1; i <= inputs.Size(); ++i) _inputsToRemove.Append(inputs[i]);
}

void KVOMechPartModelEvent::RemovePendingNotifications(KVOBaseUnknown* object) {
  _pending.RemoveObject(object);
}

// ---- arrival ----

KVOMechPartModelEvent::Traits KVOMechPartModelEvent::TraitsFor(const KVONotification& n) {
  Traits t;
  t.classified = true;
  t.entity = KindOf<KVOModelEntityNotification>(&n) != nullptr;
  t.deletion = KindOf<KVODelete>(&n) != nullptr;
  // A temporary colour is left out so that it does not wait in _attributes with the other
  // attribute changes.
  t.attribute = (KindOf<KVOWoxModifyAttribute>(&n) && !KindOf<KVOWoxModifyTemporaryColor>(&n)) ||
                KindOf<KVOModifyVisuMode>(&n);
  t.modify = KindOf<KVOModify>(&n) != nullptr;
  t.woxModify = KindOf<KVOWoxModify>(&n) != nullptr;
  t.visProperties = KindOf<KVOModifyVisProperties>(&n) != nullptr;
  t.exactModify = Exactly<KVOModify>(n);
  t.linearBody = Exactly<KVOWoxModifyInLinearBody>(n);
  t.temporaryColor = KindOf<KVOWoxModifyTemporaryColor>(&n) != nullptr;
  // The sort and the flush read kinds by parity: an odd one refreshes the object as a whole, an
  // even one is partial and needless beside it. An exact KVOWoxModifySolid gets 1, a
  // KVOModifyVisProperties gets 2; linear-body changes are rated in GetNotificationKind.
  if (t.exactModify || Exactly<KVOWoxModifySolid>(n) || Exactly<KVOWoxModifyGeom>(n))
    t.kind = 1;
  else if (t.visProperties || KindOf<KVOWoxModifyAttribute>(&n))
    t.kind = 2;
  return t;
}

const KVOMechPartModelEvent::Traits& KVOMechPartModelEvent::TraitsOf(const KVONotification& n) const {
  const KVOMetaClass* meta = n.GetMetaObject();
  if (!meta) {
    _unclassed = TraitsFor(n);
    return _unclassed;
  }
  // Traits are computed once per class and stored at the class's index, which holds for one
  // dictionary generation only. A notification without a class has no index and is classified
  // afresh on each call.
  if (_traitsGeneration != KVODictionary::Generation()) {
    _traits.clear();
    _traitsGeneration = KVODictionary::Generation();
  }
  // Growing may move the table: the caller copies or uses the answer before the next call.
  if (meta->GetIndex() >= _traits.size()) _traits.resize(meta->GetIndex() + 1);
  Traits& traits = _traits[meta->GetIndex()];
  if (!traits.classified) traits = TraitsFor(n);
  return traits;
}

HRESULT KVOMechPartModelEvent::Dispatch(KVONotification& notification) {
  const Traits traits = TraitsOf(notification);
  const bool deletion = traits.deletion;
  // A refresh filtered here is lost, not postponed: it is neither queued nor sent, and the caller
  // still gets S_OK. Deletions pass this filter, as does a notification without a meta-object.
  if (!deletion && notification.GetMetaObject() &&
      (_bufferingMode == DeletionsOnly || (KVOMfVisuModes::GetVisuEventsMode() & kEventsModeDeletionsOnly)))
    return S_OK;
  if (!deletion && OnUndoDelete()) return S_OK;

  if (traits.attribute) {
    // Attribute changes wait while graphic properties are not synchronised, and DeliverAtIdle
    // leaves their list alone until they are. Once synchronised, or in Immediate mode, they are
    // sent from here without merging.
    if (_bufferingMode != Immediate && !KVOZOLTVisuInternalServices::SynchronizeGraphicProperties()) {
      AppendClone(_attributes, notification, nullptr);
      return S_OK;
    }
  } else if (traits.modify) {
    if (MergeNotification(notification, traits)) return S_OK;
  } else if (deletion) {
    // The purge comes before the sending, or a queued refresh could reach the object after its
    // deletion was announced. The kinds are forgotten because they are keyed by address, which a
    // new object may take over.
    ForgetVisuKinds();
    KVOBaseUnknown_var object(ObjectOf(&notification));  // the purge may release the last other holder
    RemoveNotificationsOf(object);
    ResetMainSolids(object);
  }
  DispatchNow(notification);
  return S_OK;
}

void KVOMechPartModelEvent::DispatchNow(KVONotification& notification) {
  KVOOmbMonitor::Add(kMonitorDispatched, 1);
  // The part is the top of the chain: it never forwards to a father.
  GetDispatcher()->Dispatch(notification);
}

bool KVOMechPartModelEvent::MergeKeyOf(const KVONotification& n, const Traits& traits,
                                       KVOMechPartPendingList::Key& key) {
  key.object = traits.entity ? static_cast<const KVOModelEntityNotification&>(n).GetObject() : nullptr;
  if (traits.visProperties) {
    auto* vis = static_cast<const KVOModifyVisProperties*>(&n);
    // Colour and opacity changes merge, and only on a solid set; whether the object is one is asked
    // when the next one arrives.
    if (vis->GetPropertyType() != KVOVisPropertyType(0) && vis->GetPropertyType() != KVOVisPropertyType(1))
      return false;
    key.rule = &kVisPropertiesRule;
    return true;
  }
  // Tested before the general family because this rule also compares the element, the mode and
  // both inputs: two changes of one body that concern different elements must both survive, while
  // the general rule would let the second replace the first.
  if (traits.linearBody) {
    auto& linear = static_cast<const KVOWoxModifyInLinearBody&>(n);
    key.rule = &kLinearBodyRule;
    key.element = linear.GetElement().get();
    key.mode = linear.GetModifyMode();
    key.firstInput = linear.GetFirstInput().get();
    key.secondInput = linear.GetSecondInput().get();
    return true;
  }
  if (traits.exactModify || traits.woxModify) {
    // The family compares class, object and interface identifier.
    key.rule = n.GetMetaObject();
    key.iid = static_cast<const KVOModify&>(n).GetInterfaceIID();
    return true;
  }
  return false;
}

// True tells Dispatch that the notification is dealt with; false has it sent at once. An equal
// earlier entry is removed and the new one appended, so the latest survives in last place: changes
// A, B, A leave B, A. A notification without a key is appended and replaces nothing.
bool KVOMechPartModelEvent::MergeNotification(KVONotification& notification, const Traits& traits) {
  if (_bufferingMode == Immediate) return false;
  const bool mergeable = traits.woxModify || traits.exactModify || traits.linearBody || traits.visProperties;
  if (!mergeable) return false;
  KVOMechPartPendingList::Key key;
  const bool keyed = MergeKeyOf(notification, traits, key);
  if (keyed && (key.rule != &kVisPropertiesRule || KVOGofSetServices::IsASolidSet(key.object) == S_OK))
    _pending.RemoveEqual(key);
  AppendClone(_pending, notification, keyed ? &key : nullptr);
  return true;
}

// The notification may live on the caller's stack, as the ones reissued by Receive do, so the list
// needs a copy that outlives the call.
void KVOMechPartModelEvent::AppendClone(KVOMechPartPendingList& list, const KVONotification& notification,
                                        const KVOMechPartPendingList::Key* key) {
  if (!TraitsOf(notification).entity) return;
  KVOModelEntityNotification* clone = static_cast<const KVOModelEntityNotification&>(notification).Clone();
  clone->AddRef();  // the list's reference
  list.Append(clone, TraitsOf(*clone).modify ? clone->GetObject() : nullptr, key);
}

void KVOMechPartModelEvent::RemoveNotificationsOf(KVOBaseUnknown* object) {
  if (!object) return;
  _pending.RemoveObject(object);
  _attributes.RemoveObject(object);
}

void KVOMechPartModelEvent::ResetMainSolids(KVOBaseUnknown* object) {
  if (!object || KVOGofSetServices::IsASolidSet(object) == S_FALSE) return;
  std::list<IID> identifiers;
  if (FAILED(KVOWoxMultiViewer::GelAllVisuIID(identifiers)) || identifiers.empty())
    identifiers.assign(1, IID_KVOI3DGeoVisu);
  for (const IID& visuIID : identifiers) ResetMainSolidForVisu(object, visuIID);
}

// The reset goes through the KVOMechToolVisu inside the KVOWoxToolVisuAbstract envelope; a
// visualisation of another make is left as it is. The query added a reference, so Release is due
// whether or not a letter was found.
void KVOMechPartModelEvent::ResetMainSolidForVisu(KVOBaseUnknown* object, const IID& visuIID) {
  void* itf = nullptr;
  if (FAILED(object->QueryInterface(visuIID, &itf))) return;
  auto* visu = static_cast<KVOBaseUnknown*>(static_cast<KVOIVisu*>(itf));
  auto* envelope = KVOImplAs<KVOWoxToolVisuAbstract>(visu);
  auto* letter = envelope ? dynamic_cast<KVOMechToolVisu*>(envelope->GetLetter()) : nullptr;
  if (letter) KVOMechToolVisu::SetMainSolidInView(letter, NULL_var, MfUnsetView);
  visu->Release();
}

// ---- from the children ----

HRESULT KVOMechPartModelEvent::Receive(KVONotification& notification) {
  // Each redirect names the owner in place of the object, so that the refresh reaches the element
  // whose properties are really used. Keep the order of the tests: a temporary colour caught by
  // the broader KVOWoxModifyAttribute test would be reissued as that broader class. When no other
  // owner is found, the original goes on.
  if (auto* attribut = KindOf<KVOModifyAttribut>(&notification)) {
    KVOBaseUnknown* leaf = LeafOf(attribut->GetPathElement());
    if (KVOBaseUnknown_var owner = OtherOwner(leaf)) {
      KVOModifyAttribut reissued(owner, attribut->GetAttribute(), attribut->GetInterfaceIID(),
                                 attribut->GetAttributeKind(), &attribut->GetPathElement());
      return Dispatch(reissued);
    }
  } else if (auto* woxVis = KindOf<KVOWoxModifyVisProperties>(&notification)) {
    if (KVOBaseUnknown_var owner = OtherOwner(LeafOf(woxVis->GetPathElement()))) {
      KVOWoxModifyVisProperties reissued(owner, woxVis->GetPathElement(), woxVis->GetGeomType(),
                                         woxVis->GetPropertyType(), woxVis->GetValues());
      return Dispatch(reissued);
    }
  } else if (auto* vis = KindOf<KVOModifyVisProperties>(&notification)) {
    // A show change of the whole element is the element's own.
    const bool wholeShow = vis->GetGeomType() == 0 && vis->GetPropertyType() == KVOVisPropertyType(7);
    if (!wholeShow)
      if (KVOBaseUnknown_var owner = OtherOwner(LeafOf(vis->GetPathElement()))) {
        KVOModifyVisProperties reissued(owner, vis->GetPathElement(), vis->GetGeomType(),
                                        vis->GetPropertyType(), vis->GetValues());
        return Dispatch(reissued);
      }
  } else if (auto* reload = KindOf<KVOModifyReloadVisProperties>(&notification)) {
    if (KVOBaseUnknown_var owner = OtherOwner(reload->GetObject())) {
      KVOModifyReloadVisProperties reissued(owner, reload->GetType());
      return Dispatch(reissued);
    }
  } else if (auto* temporary = KindOf<KVOWoxModifyTemporaryColor>(&notification)) {
    if (KVOBaseUnknown_var owner = OtherOwner(temporary->GetObject())) {
      KVOWoxModifyTemporaryColor reissued(owner);
      return Dispatch(reissued);
    }
  } else if (auto* wox = KindOf<KVOWoxModifyAttribute>(&notification)) {
    if (KVOBaseUnknown_var owner = OtherOwner(wox->GetObject())) {
      KVOWoxModifyAttribute reissued(owner, wox->GetChildrenType());
      return Dispatch(reissued);
    }
  } else if (auto* solid = KindOf<KVOWoxModifySolid>(&notification)) {
    KVOBaseUnknown_var object(solid->GetObject());
    KVOBaseUnknown_var shown = KVOZOLTVisuInternalServices::GetToolForBoolean(object, 0);
    if (shown && !shown->IsEqual(object)) {
      KVOWoxModifySolid reissued(shown, KVOWoxChildrenType1);
      return Dispatch(reissued);
    }
  }
  return Dispatch(notification);
}

// ---- kinds ----

int KVOMechPartModelEvent::GetNotificationKind(const KVONotification* n) const {
  if (!n) return 4;
  const Traits& traits = TraitsOf(*n);
  if (!traits.linearBody) return traits.kind;
  // Without a managed object, modes other than 0 and 1 give 9: odd like a whole refresh, yet
  // dropped by the sort when a later whole refresh of the same object exists. With one set they
  // give 4 and count as partial.
  switch (static_cast<const KVOWoxModifyInLinearBody*>(n)->GetModifyMode()) {
    case 0:
      return 1;
    case 1:
      return 4;
    default:
      return _managedObject.Get() ? 4 : 9;
  }
}

namespace {
// -1 without a 3D visualisation, else its kind.
int VisuKindOrNone(KVOBaseUnknown* object) {
  if (!object) return -1;
  KVOI3DGeoVisu_var visu(object);
  if (!visu) return -1;
  KVOBaseUnknown* impl = visu->GetImpl(1);
  if (!impl) return 0;
  const std::string_view name(impl->IsA());
  if (name == "KVOWoxToolVisu") return 1;
  if (name == "KVOWoxGeomVisu") return 2;
  return 0;
}
}  // namespace

int KVOMechPartModelEvent::GetVisuKind(KVOBaseUnknown* object) {
  const int kind = VisuKindOrNone(object);
  return kind < 0 ? 0 : kind;
}

// Asked for each entry by the sort and by the flush: an idle asks each object once. The entries hold
// their objects, so an identity stays that object's while the delivery runs; a deletion forgets all.
int KVOMechPartModelEvent::CachedVisuKind(KVOBaseUnknown* object) {
  if (!object) return -1;
  KVOBaseUnknown* identity = Identity(object);
  if (identity == _lastVisuIdentity) return _lastVisuKind;
  auto [it, added] = _visuKinds.try_emplace(identity, 0);
  int kind = it->second;
  if (added) {
    // Asking may run code that forgets what was learnt, or that releases the object's other holders:
    // the answer is kept only after, and the object stays meanwhile.
    KVOBaseUnknown_var held(object);
    kind = VisuKindOrNone(held);
    // Stored by key and not through the iterator, which a ForgetVisuKinds call made during the
    // question would have invalidated.
    _visuKinds[identity] = kind;
  }
  _lastVisuIdentity = identity;
  _lastVisuKind = kind;
  return kind;
}

void KVOMechPartModelEvent::ForgetVisuKinds() {
  _visuKinds.clear();
  _lastVisuIdentity = nullptr;
}

// ---- idle delivery ----

void KVOMechPartModelEvent::OnIdle(KVOCommand* client, void* data) {
  // The flag is tested before data is touched, because the events object behind it may already be
  // gone. A null client is accepted, since FlushPendingEvents calls that way. A call that comes
  // during a delivery does nothing, as the running one is walking the same lists.
  if (auto* command = dynamic_cast<KVOMechPartIdleCommand*>(client); command && command->IsBeingDeleted())
    return;
  if (client && !dynamic_cast<KVOMechPartIdleCommand*>(client)) return;
  auto* self = data ? dynamic_cast<KVOMechPartModelEvent*>(static_cast<KVOBaseUnknown*>(data)) : nullptr;
  if (!self || self->_delivering) return;
  // What is delivered may release the part's last holder: the part stays until the delivery is over.
  KVOBaseUnknown_var part(self->GetImpl(0));
  self->DeliverAtIdle();
}

KVOMechPartModelEvent::IdleDelivery::IdleDelivery(KVOMechPartModelEvent& events) : _events(events) {
  _events._delivering = true;
}

KVOMechPartModelEvent::IdleDelivery::~IdleDelivery() {
  _events.ForgetVisuKinds();
  _events._delivering = false;
}

void KVOMechPartModelEvent::DeliverAtIdle() {
  IdleDelivery delivery(*this);
  if (_showMode == MWoxModifyShowPending || _showMode == MWoxModifyShowPendingWithoutGraphics) {
    WakeUpShow();
    _showMode = MWoxModifyShowApplied;
  }
  ObjectTable whole;
  ObjectTable bodies;
  // The sort looks at both queues before either is sent, because a solid refresh in _pending is
  // altered when _attributes holds a change of the same body. Attributes not yet synchronised stay
  // queued for a later idle.
  SortNotifications(whole, bodies);
  FlushNotifications(_pending, whole, bodies, true);
  if (KVOZOLTVisuInternalServices::SynchronizeGraphicProperties())
    FlushNotifications(_attributes, whole, bodies, false);
}

void KVOMechPartModelEvent::SortNotifications(ObjectTable& whole, ObjectTable& bodies) {
  {
    // The positions gathered below are still used after entries have been removed, so this walk
    // must stay open until RemoveAt and MoveToEnd are both done.
    KVOMechPartPendingList::Walk walk(_pending);
    // The kinds first: asking runs other code, which may add, merge or purge entries. The sort then
    // walks all that is pending by then, calling nothing out, as if it had all come before the idle.
    std::vector<int> visuKinds;
    visuKinds.reserve(_pending.Size());
    for (int position = 1; position <= _pending.Size(); ++position)
      visuKinds.push_back(CachedVisuKind(_pending.GetObject(position)));
    std::vector<int> dropped;
    std::vector<int> toEnd;
    // Going backwards, whole already knows the later whole refreshes of each object. Take an
    // object of visu kind 1 with entries of kinds 2, 1, 2: the third puts it in bodies, the second
    // puts it in whole and is moved to the end, and the first is dropped because the second covers
    // it. The third stays in the list, but the flush skips it since the object is in whole.
    for (int position = _pending.Size(); position >= 1; --position) {
      const int visuKind = visuKinds[position - 1];
      if (visuKind != 1 && visuKind != 2) continue;
      KVONotification* n = _pending.GetNotification(position);
      if (!n) continue;
      KVOBaseUnknown* identity = Identity(_pending.GetObject(position));
      const int kind = GetNotificationKind(n);
      if (kind % 2 == 0) {
        if (visuKind == 1 && kind == 2) bodies.Insert(identity);
        if (whole.Locate(identity)) dropped.push_back(position);
      } else if (!whole.Insert(identity) && kind == 9) {
        dropped.push_back(position);
      } else if (visuKind == 1) {
        toEnd.push_back(position);
      }
    }
    for (int position : dropped) _pending.RemoveAt(position);
    _pending.MoveToEnd(toEnd);
  }
  if (!KVOZOLTVisuInternalServices::SynchronizeGraphicProperties()) return;
  KVOMechPartPendingList::Walk walk(_attributes);
  for (int position = 1; position <= _attributes.Size(); ++position) {
    KVONotification* n = _attributes.GetNotification(position);
    KVOBaseUnknown_var object(_attributes.GetObject(position));
    if (n && object && GetNotificationKind(n) == 2 && CachedVisuKind(object) == 1)
      bodies.Insert(Identity(object));
  }
}

// Gives 0 when there was nothing to send or the part has no KVOISpecObject, -1 when Hold keeps the
// list as it is, and 1 after a full walk. Without a KVOISpecObject both queues are emptied and the
// idle subscription ends.
int KVOMechPartModelEvent::FlushNotifications(KVOMechPartPendingList& list, ObjectTable& whole,
                                              ObjectTable& bodies, bool transactions) {
  if (list.Count() == 0) return 0;
  KVOISpecObject_var partSpec(GetImpl(0));
  if (!partSpec) {
    ClearNotifications();
    return 0;
  }
  if (_bufferingMode == Hold) return -1;
  const IID visuIID = CurrentVisuIID();
  {
    KVOMechPartPendingList::Walk walk(list);
    for (int position = 1; position <= list.Size(); ++position) {
      // What the calls out below send may merge the entry away or purge it: it is then not sent.
      KVOMechPartPendingList::Delivery entry(list, position);
      KVONotification* n = entry.Notification();
      if (!n) continue;  // taken out since the walk began
      KVOBaseUnknown_var object(list.GetObject(position));
      const int visuKind = CachedVisuKind(object);
      bool send = true;
      if (whole.Size() > 0 && object && visuKind > 0) {
        KVOBaseUnknown* identity = Identity(object);
        // A partial change is withheld when its object is refreshed as a whole. If bodies lists
        // that object, its solid refresh goes out with KVOWoxChildrenType0: a queued colour change
        // and a KVOWoxModifySolid on one solid thus give one refresh, not two.
        if (GetNotificationKind(n) % 2 == 0) {
          send = !whole.Locate(identity);
        } else if (auto* solid = const_cast<KVOWoxModifySolid*>(KindOf<KVOWoxModifySolid>(n));
                   solid && visuKind == 1 && bodies.Locate(identity)) {
          solid->SetChildrenType(KVOWoxChildrenType0);
        }
      }
      KVOHandle<KVOIVisu> visu = send ? ShownVisu(object, visuKind, visuIID) : KVOHandle<KVOIVisu>();
      send = send && visu;
      const Traits& traits = TraitsOf(*n);
      // The object is not null once send holds, since ShownVisu gives nothing without one.
      // Transactions are opened in the _pending pass alone, for 3D elements and KVOIBasicTool
      // objects.
      const bool transaction = send && transactions && !traits.visProperties && !traits.temporaryColor &&
                               (object->GetImpl(1)->IsAKindOf("GeometricalElement3D"_kind) ||
                                KVOIBasicTool_var(object.get()) != nullptr);
      if (send && entry.IsPending()) {
        // Without this scope Dispatch would queue a clone of the refresh again instead of sending
        // it.
        ImmediateDispatch immediate(*this);
        // The refresh and its transaction go to the visualisation just asked for.
        KVODeliveryTarget target(object, visuIID, visu.get());
        if (transaction) {
          KVOBeginTransactionOn begin(object);
          Dispatch(begin);
        }
        Dispatch(*n);
        if (transaction) {
          KVOEndTransactionOn end(object);
          Dispatch(end);
        }
      }
    }
  }
  // Entries that were not sent, for want of a visualisation or because a whole refresh covers
  // them, go too and are not tried again.
  list.Clear();
  return 1;
}

HRESULT KVOMechPartModelEvent::FlushPendingEvents() {
  // Immediate mode also lifts Hold, so the flush's test for it does not stop a forced delivery.
  // S_OK comes back even when a delivery already under way made OnIdle return at once.
  ImmediateDispatch immediate(*this);
  OnIdle(nullptr, static_cast<KVOBaseUnknown*>(this));
  return S_OK;
}

// A second call finds _idleCommand null and just empties the queues. The flag is raised before the
// reference is given up, for an idle call that still holds the command.
void KVOMechPartModelEvent::ClearNotifications() {
  if (_idleCommand) {
    if (KVOApplication* application = KVOApplication::MainApplication())
      application->RemoveSubscribe(KVOApplication::IdleSubscription, _idleCommand);
    _idleCommand->SetBeingDeleted();
    // Only an idle moment under way may still hold the command; otherwise it goes now.
    KVOApplication* application = KVOApplication::MainApplication();
    if (application && application->IsPumping())
      KVOCommandDeletion(_idleCommand);
    else
      _idleCommand->Release();  // its creation reference
    _idleCommand = nullptr;
  }
  _pending.Clear();
  _attributes.Clear();
}
