/*
 * Keeps an ordered list of distinct elements and tells of its changes. Each change first alters
 * the list, then calls the hook, then notifies, so hooks and listeners find the set already
 * updated.
 */
#include "KVOSO.h"

KVO_IMPLEMENT_CLASS(KVOSO, Implementation, KVOBaseUnknown)

KVOSO::KVOSO() = default;
KVOSO::~KVOSO() = default;

KVOCallbackEvent KVOSO::ChangedEvent() {
  return "KVOSOChanged";
}

int KVOSO::AddElement(KVOBaseUnknown* element, int notify) {
  if (!element || Locate(element)) return 0;
  _elements.Append(KVOBaseUnknown_var(element));
  ElementAdded(element);
  if (notify) Notify(KVOSONotification::Added, element);
  return 1;
}

int KVOSO::RemoveElement(KVOBaseUnknown* element, int notify) {
  int at = Locate(element);
  if (!at) return 0;
  KVOBaseUnknown_var keep = _elements[at];  // alive for the hook and the listeners
  _elements.RemovePosition(at);
  ElementRemoved(keep);
  if (notify) Notify(KVOSONotification::Removed, keep);
  return 1;
}

void KVOSO::Empty(int notify) {
  // Removing from the end leaves the positions of the remaining elements as they were. The hook
  // runs for each element, but listeners get a single Emptied.
  while (GetSize() > 0) {
    KVOBaseUnknown_var keep = _elements[GetSize()];
    _elements.RemovePosition(GetSize());
    ElementRemoved(keep);
  }
  if (notify) Notify(KVOSONotification::Emptied, nullptr);
}

KVOBaseUnknown* KVOSO::GetElement(int index) const {
  if (index < 1 || index > GetSize()) return nullptr;
  return _elements[index].get();
}

int KVOSO::Locate(KVOBaseUnknown* element) const {
  if (!element) return 0;
  return _elements.Locate(KVOBaseUnknown_var(element));
}

void KVOSO::Notify(KVOSONotification::Change change, KVOBaseUnknown* element) {
  KVOCallbackManager* manager = GetDefaultCallbackManager(this);
  // Without a client no notification is built at all, which keeps silent sets cheap to change.
  if (!manager || !manager->HasClients(ChangedEvent())) return;
  KVOClassHandle<KVOSONotification> notification(new KVOSONotification(this, change, element));
  manager->DispatchCallbacks(ChangedEvent(), notification.get());
}
