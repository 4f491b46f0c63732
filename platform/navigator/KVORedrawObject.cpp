/*
 * Turns each redraw request into one notification of the matching kind, sent through the callback
 * manager of the object that GetImpl(0) gives.
 */
#include "KVORedrawObject.h"

#include "KVOHandle.h"
#include "KVONotification.h"

KVO_IMPLEMENT_CLASS(KVORedrawObject, Implementation, KVOEventSubscriber)

KVORedrawObject::KVORedrawObject() = default;
KVORedrawObject::~KVORedrawObject() = default;

KVOCallbackManager* KVORedrawObject::GetEventManager() {
  return GetDefaultCallbackManager(GetImpl(0));
}

// The arguments are ignored: whatever event is wired to this callback ends as a Node redraw.
void KVORedrawObject::CBRedraw(KVOCallbackEvent, void*, KVONotification*, KVOSubscriberData, KVOCallback) {
  Redraw();
}

void KVORedrawObject::Dispatch(KVORedrawNotification::Kind kind) {
  KVOBaseUnknown* object = GetImpl(0);
  KVOCallbackManager* manager = object->GetCallbackManager(false);
  // Without a subscriber no notification is built.
  if (!manager || !manager->HasClients(KVORedrawNotification::Event())) return;
  // The handle keeps the notification alive until the dispatch returns.
  KVOClassHandle<KVORedrawNotification> notification(new KVORedrawNotification(kind));
  manager->DispatchCallbacks(KVORedrawNotification::Event(), notification.get());
}
