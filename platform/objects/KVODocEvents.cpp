#include "KVODocEvents.h"

#include "KVOSpecNotification.h"

void KVODocEvents::Dispatch(KVOBaseUnknown* document, KVOCallbackEvent event,
                            const KVOListValKVOBaseUnknown_var& objects) {
  if (!document) return;
  KVOCallbackManager* manager = GetDefaultCallbackManager(document);
  if (!manager->HasClients(event)) return;
  KVOClassHandle<KVOSpecNotification> notification(new KVOSpecNotification(objects));
  manager->DispatchCallbacks(event, notification.get());
}

void KVODocEvents::Dispatch(KVOBaseUnknown* document, KVOCallbackEvent event, KVONotification* notification) {
  if (document) GetDefaultCallbackManager(document)->DispatchCallbacks(event, notification);
}
