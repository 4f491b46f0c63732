/*
 * Switches a command header on and off as one followed feature goes out of date and is updated
 * again. Binding goes through SetUpdatedObject, which drops the old subscriptions, makes new ones
 * on the feature and its document, and refreshes at once. From then on each subscribed event ends
 * in Refresh, which asks the feature itself and ignores what the event carries.
 */
#include "KVOQXUpdateHeader.h"

#include "KVODocument.h"
#include "KVOIContainer.h"
#include "KVOIDocEvents.h"
#include "KVOILinkableObject.h"
#include "KVOISpecObject.h"
#include "KVOSpecNewEvents.h"
#include "KVOZOLTServices.h"

KVO_IMPLEMENT_CLASS(KVOQXUpdateHeader, Implementation, KVOCommandHeader)

namespace {
// The document of the feature's container, when it answers its event names.
KVOBaseUnknown* DocumentWithEvents(KVOBaseUnknown* object) {
  KVOISpecObject_var spec(object);
  if (!spec) return nullptr;
  KVOIContainer_var container;
  container.Attach(spec->GetFeatContainer());  // handed over with one reference
  KVOILinkableObject_var linkable(container);
  KVODocument* document = linkable ? linkable->GetDocument() : nullptr;
  return KVOIDocEvents_var(document) ? document->GetImpl(0) : nullptr;
}
}  // namespace

KVOQXUpdateHeader::KVOQXUpdateHeader(const KVOString& name, const KVOString& library,
                                     const KVOString& className, void* argument, int state)
    : KVOCommandHeader(name, library, className, argument, state) {
  KVOBaseUnknown* active = KVOZOLTServices::UIActiveObject();
  if (KVOISpecObject_var(active)) SetUpdatedObject(active);
}

KVOQXUpdateHeader::~KVOQXUpdateHeader() {
  SetUpdatedObject(nullptr);
}

void KVOQXUpdateHeader::SetUpdatedObject(KVOBaseUnknown* object) {
  if (_updatedObject) {
    // The old subscriptions go first, so binding the same object again does not leave it
    // subscribed twice.
    RemoveSubscriberCallbacks(_updatedObject.get());
    if (KVOBaseUnknown* document = _document.Raw()) RemoveSubscriberCallbacks(document);
    _document = nullptr;
    _updatedObject = NULL_var;
  }
  if (!object) return;
  // The implementation is kept so that the pointer subscribed to here is the one unsubscribed from
  // later.
  _updatedObject = KVOBaseUnknown_var(object->GetImpl(0));
  AddCallback(_updatedObject.get(), KVOSpecNewEvents::UpdateEvent(),
              KVO_CALLBACK_METHOD(KVOQXUpdateHeader::OnChange));
  AddCallback(_updatedObject.get(), KVOSpecNewEvents::UpdateStampEvent(),
              KVO_CALLBACK_METHOD(KVOQXUpdateHeader::OnChange));
  if (KVOBaseUnknown* document = DocumentWithEvents(_updatedObject.get())) {
    _document = document;
    AddCallback(document, KVOIDocEvents_var(document)->GetAfterUndoRedoEventName(),
                KVO_CALLBACK_METHOD(KVOQXUpdateHeader::OnChange));
  }
  Refresh();
}

void KVOQXUpdateHeader::Refresh() {
  KVOISpecObject_var spec(_updatedObject.get());
  // An object that is no feature can be bound, but its availability then stays as it was.
  if (!spec) return;
  if (spec->IsUpToDate(nullptr))
    BecomeUnavailable();
  else
    BecomeAvailable();
}

void KVOQXUpdateHeader::OnChange(KVOCallbackEvent, void*, KVONotification*, KVOSubscriberData, KVOCallback) {
  Refresh();
}

KVOQXUpdateHeader* KVOQXUpdateHeader::GetUpdateHeader() {
  KVOCommandHeader* header = KVOCommandHeader::GetHeaderFromList("UpdateHeader", 0);
  // The list is searched by identifier, so the class is checked before the cast: another kind of
  // header may carry the same name.
  return header && header->IsAKindOf("KVOQXUpdateHeader") ? static_cast<KVOQXUpdateHeader*>(header) : nullptr;
}

KVOString KVOQXUpdateHeader::GetResourceFile(int level) {
  // Level 0 is this class and higher levels count up through the bases: level 2 here asks the base
  // for its level 1.
  if (level <= 0) return "KVOQXUpdateHeader";
  return KVOCommandHeader::GetResourceFile(level - 1);
}

KVOString KVOQXUpdateHeader::GetFW() {
  return KVO_FRAMEWORK;
}
