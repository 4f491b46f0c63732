/*
 * Sends document events through the document's default callback manager, either wrapping a list of
 * objects in a new KVOSpecNotification or passing on a ready-made notification.
 */
#include "KVODocEvents.h"

#include "KVOSpecNotification.h"

KVO_IMPLEMENT_EXTENSION(KVODocEvents, CodeExtension, KVOBaseUnknown, "KVODocument")
KVO_BOA(KVOIDocEvents, KVODocEvents)

void KVODocEvents::Dispatch(KVOBaseUnknown* document, KVOCallbackEvent event,
                            const KVOListValKVOBaseUnknown_var& objects) {
  if (!document) return;
  KVOCallbackManager* manager = GetDefaultCallbackManager(document);
  // Checked first so that no notification is built for an event without subscribers.
  if (!manager->HasClients(event)) return;
  KVOClassHandle<KVOSpecNotification> notification(new KVOSpecNotification(objects));
  manager->DispatchCallbacks(event, notification.get());
}

// The caller's notification already exists, so this form dispatches without asking for
// subscribers.
void KVODocEvents::Dispatch(KVOBaseUnknown* document, KVOCallbackEvent event, KVONotification* notification) {
  if (document) GetDefaultCallbackManager(document)->DispatchCallbacks(event, notification);
}
