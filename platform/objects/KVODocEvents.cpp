#include "KVODocEvents.h"

#include "KVOSpecNotification.h"

void KVODocEvents::Dispatch(KVOBaseUnknown* document, KVOCallbackEvent event,
                            const KVOListValKVOBaseUnknown_var& objects) {
  if (!document) return;
  KVOClassHandle<KVOSpecNotification> notification(new KVOSpecNotification(objects));
  GetDefaultCallbackManager(document)->DispatchCallbacks(event, notification.get());
}
