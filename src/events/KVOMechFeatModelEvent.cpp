/*
 * Carries notifications from a model object up towards its part. Dispatch serves the clients of
 * the object's own dispatcher, then hands the notification to the Receive of the father's model
 * events, which for this class dispatches it again one level higher. ConnectTo chooses how a child
 * reaches its new parent: a child of this class either climbs by its forward flag or is listened
 * to by callback, not both. The father found is kept until the structure stamp or the dictionary
 * generation changes.
 */
#include "KVOMechFeatModelEvent.h"

#include <memory>
#include <string_view>
#include <vector>

#include "KVOCallOnExit.h"
#include "KVODelete.h"
#include "KVODictionary.h"
#include "KVODocument.h"
#include "KVOGofSetServices.h"
#include "KVOIContainer.h"
#include "KVOIDocRoots.h"
#include "KVOILinkableObject.h"
#include "KVOIMechanicalFeature.h"
#include "KVOIPrtContainer.h"
#include "KVOISpecObject.h"
#include "KVONotificationDispatcher.h"
#include "KVOStructureStamp.h"
#include "KVOWoxObjectQueries.h"
#include "KVOWoxShapeBodyServices.h"

KVO_IMPLEMENT_EXTENSION(KVOMechFeatModelEvent, DataExtension, KVOIModelEvents, "GeometricalElement",
                        "Constraint", "MFparameter", "MFiconsPlug", "MechanicalElement")
KVO_BOA(KVOIModelEvents, KVOMechFeatModelEvent)

namespace {
// Fathers searched from one object before giving up: father chains of a part are a few levels deep, so
// a longer search can only be a cycle.
constexpr int kMaxFatherHops = 64;

KVOBaseUnknown_var ContainerPartOf(KVOBaseUnknown* object) {
  KVOISpecObject_var spec(object);
  if (!spec) return NULL_var;
  KVOIContainer_var container;
  container.Attach(spec->GetFeatContainer());  // handed over with one reference
  KVOIPrtContainer_var prtContainer(container.get());
  if (!prtContainer) return NULL_var;
  return KVOBaseUnknown_var(prtContainer->GetPart());
}

KVOBaseUnknown_var FirstDocumentRootOf(KVOBaseUnknown* object) {
  KVOILinkableObject_var linkable(object);
  KVODocument* document = linkable ? linkable->GetDocument() : nullptr;
  if (!document) return NULL_var;
  KVOIDocRoots_var roots(document);
  std::unique_ptr<KVOListValKVOBaseUnknown_var> list(roots ? roots->GiveDocRoots() : nullptr);
  if (!list) return NULL_var;
  KVOISpecObject_var first;
  // The list counts from 1; an empty one leaves first null, so the caller gets a null root. The
  // list itself is owned here and freed on return.
  if (list->Size() > 0) first = (*list)[1];
  return KVOBaseUnknown_var(first);
}

// One step of the search: the first father a rule gives.
KVOBaseUnknown_var FatherForEvents(KVOBaseUnknown* object) {
  // The order of the rules matters, since the first non-null answer wins: the visualisation
  // parent, then the part the feature names, then the part of its container, and the document root
  // as a last resort.
  if (KVOBaseUnknown_var parent = KVOWoxObjectQueries::VisuParentOf(object)) return parent;
  KVOIMechanicalFeature_var mechanical(object);
  if (mechanical)
    if (KVOBaseUnknown_var part = mechanical->GetPart()) return part;
  if (KVOBaseUnknown_var part = ContainerPartOf(object)) return part;
  return FirstDocumentRootOf(object);
}
}  // namespace

KVOMechFeatModelEvent::KVOMechFeatModelEvent() = default;

KVOMechFeatModelEvent::~KVOMechFeatModelEvent() {
  delete _dispatcher;
}

KVOBaseUnknown* KVOMechFeatModelEvent::CreateItself() {
  return new KVOMechFeatModelEvent();
}

bool KVOMechFeatModelEvent::ForwardsToFather() {
  // An earlier SetForwardToFather, from ConnectTo or SetDispatchingMode, counts as the decision
  // and skips the type test. Otherwise an object whose type is exactly "View" keeps its
  // notifications to itself and the others forward.
  if (!_forwardDecided) {
    KVOBaseUnknown* object = GetImpl(0);
    SetForwardToFather(!(object && std::string_view(object->IsA()) == "View"));
  }
  return _forwardToFather;
}

void KVOMechFeatModelEvent::SetDispatchingMode(KVOWoxDispatchingMode mode) {
  // A mode that is neither of these two leaves the flag, and whether it was decided, as it was.
  if (mode == KVOWoxDispatchToFather) SetForwardToFather(true);
  if (mode == KVOWoxDispatchLocally) SetForwardToFather(false);
}

KVONotificationDispatcher* KVOMechFeatModelEvent::GetDispatcher() {
  if (!_dispatcher) _dispatcher = new KVONotificationDispatcher(this);
  return _dispatcher;
}

HRESULT KVOMechFeatModelEvent::Dispatch(KVONotification& notification) {
  // A dropped notification is reported as S_OK, and neither the local clients nor the father see
  // it.
  if (_undoDelete && !dynamic_cast<KVODelete*>(&notification)) return S_OK;
  if (_dispatcher && _dispatcher->HasClients()) _dispatcher->Dispatch(notification);
  // Notifications are compared by address, so a different notification dispatched while one is
  // climbing still goes up.
  if (!ForwardsToFather() || _forwarding == &notification) return S_OK;
  KVOIModelEvents_var father;
  father.Attach(FatherModelEvents());
  if (!father) return S_OK;
  // Kept so that nested dispatches unwind in order: if B is dispatched here while A is climbing,
  // the mark goes from A to B and back to A.
  const KVONotification* outer = _forwarding;
  _forwarding = &notification;
  // A father that throws must not leave this notification marked as being forwarded.
  KVOCallOnExit restore([this, outer] { _forwarding = outer; });
  father->Receive(notification);
  return S_OK;
}

HRESULT KVOMechFeatModelEvent::Receive(KVONotification& notification) {
  return Dispatch(notification);
}

void KVOMechFeatModelEvent::ReceiveNotification(KVOCallbackEvent, void*, KVONotification* notification,
                                                KVOSubscriberData, KVOCallback) {
  if (notification) Receive(*notification);
}

KVOIModelEvents* KVOMechFeatModelEvent::GetFatherModelEvents(KVOBaseUnknown* object) {
  if (!object) return nullptr;
  // A father without model events passes the search on to its own father. The search stops at a
  // father already met, so a root without model events, or a cycle of parents, ends it.
  std::vector<KVOBaseUnknown*> met{object->GetImpl(0)};
  KVOBaseUnknown_var from(object);
  for (int hop = 0; hop < kMaxFatherHops; ++hop) {
    KVOBaseUnknown_var father = FatherForEvents(from);
    if (!father) return nullptr;
    // Objects are compared by GetImpl(0), because handles to one object may hold different
    // interface pointers.
    KVOBaseUnknown* identity = father->GetImpl(0);
    for (KVOBaseUnknown* seen : met)
      if (seen == identity) return nullptr;
    void* events = nullptr;
    // The reference taken by the query passes to the caller, so it must be released or attached
    // there.
    if (SUCCEEDED(father->QueryInterface(IID_KVOIModelEvents, &events)))
      return static_cast<KVOIModelEvents*>(events);
    met.push_back(identity);
    from = father;
  }
  return nullptr;
}

KVOIModelEvents* KVOMechFeatModelEvent::FatherModelEvents() {
  // Both counters are read before the search, so that a change made during it shows up in the
  // comparison afterwards.
  const unsigned stamp = KVOStructureStamp::Current();
  const unsigned generation = KVODictionary::Generation();
  if (_father.found && _father.stamp == stamp && _father.generation == generation) {
    // A kept null is a valid answer: the last search found no father, and it is not repeated for
    // the same stamp and generation.
    if (!_father.events) return nullptr;
    // The raw events pointer may be used only while the weak reference still holds its object.
    // Once that is gone, the code falls through to a new search.
    if (!_father.object.IsNull()) {
      // The caller releases what it gets, as after a fresh search, so the kept pointer needs a
      // reference of its own here.
      _father.events->AddRef();
      return _father.events;
    }
  }
  // Cleared before the search, so that the early returns below leave nothing kept rather than an
  // outdated father.
  _father = KeptFather();
  KVOIModelEvents* father = GetFatherModelEvents(GetImpl(0));
  // The search itself may have moved what it read.
  if (stamp != KVOStructureStamp::Current() || generation != KVODictionary::Generation()) return father;
  // A null father is given the Plain role so that this result can be kept as well.
  const auto role = father ? father->GetRole() : KVOBaseUnknown::Role::Plain;
  if (role != KVOBaseUnknown::Role::Plain && role != KVOBaseUnknown::Role::DataExtension) return father;
  _father.found = true;
  _father.stamp = stamp;
  _father.generation = generation;
  _father.object = father;
  _father.events = father;
  return father;
}

KVOMechFeatModelEvent* KVOMechFeatModelEvent::OfThisClass(KVOIModelEvents* events) {
  if (!events) return nullptr;
  // The pointer may be the extension itself or another object in front of it, so the
  // implementation behind it is tried second.
  if (auto* self = dynamic_cast<KVOMechFeatModelEvent*>(events)) return self;
  return dynamic_cast<KVOMechFeatModelEvent*>(events->GetImpl(1));
}

HRESULT KVOMechFeatModelEvent::ConnectTo(KVOBaseUnknown* child) {
  if (!child) return S_OK;
  KVOISpecObject_var childSpec(child);
  KVOIModelEvents_var childEvents(child);
  if (!childEvents) return S_OK;
  KVOMechFeatModelEvent* childOfThisClass = OfThisClass(childEvents);

  KVOBaseUnknown* self = GetImpl(0);
  KVOIModelEvents_var natural;
  natural.Attach(GetFatherModelEvents(child));
  bool direct = false;
  // The child counts as direct when its own climb serves this object: the father found for it is
  // this object, or this object is its specification father, or this object is an ordered set
  // whose top shape body is the father found. If no father with model events is found, the child
  // is not direct and is subscribed to.
  if (natural && self) {
    KVOBaseUnknown* naturalObject = natural->GetImpl(0);
    if (naturalObject == self) {
      direct = true;
    } else if (childSpec) {
      KVOISpecObject_var father;
      father.Attach(childSpec->GetFather());
      direct = father && self->IsEqual(father);
    }
    if (!direct && KVOGofSetServices::IsAnOrderedSet(self) == S_OK) {
      KVOBaseUnknown_var top = KVOWoxShapeBodyServices::GetTopShapeBody(self, nullptr);
      direct = top && top->IsEqual(naturalObject);
    }
  }

  auto subscribe = [&] {
    // The dispatcher is the publisher: it must exist for the child to dispatch to its clients.
    childEvents->GetDispatcher();
    AddCallback(childEvents, KVONotificationDispatcher::GetConnexion(),
                KVO_CALLBACK_METHOD(KVOMechFeatModelEvent::ReceiveNotification));
  };
  if (direct) {
    // A child of another class has no forward flag to set, so it is listened to even when it is
    // direct.
    if (childOfThisClass)
      childOfThisClass->SetForwardToFather(true);
    else
      subscribe();
  } else {
    // The flag must go off before relying on the subscription; otherwise the notification would
    // also climb through the child's natural father.
    if (childOfThisClass) childOfThisClass->SetForwardToFather(false);
    subscribe();
  }
  return S_OK;
}

HRESULT KVOMechFeatModelEvent::DeconnectFrom(KVOBaseUnknown* child) {
  if (!child) return S_OK;
  KVOISpecObject_var childSpec(child);
  if (!childSpec) return S_OK;
  // ConnectTo subscribed to the child itself; the natural father's callbacks go as well.
  RemoveSubscriberCallbacks(child);
  KVOIModelEvents_var source;
  source.Attach(GetFatherModelEvents(child));
  if (source) RemoveSubscriberCallbacks(source);
  return S_OK;
}
