/*
 * Ties callbacks to the life of their subscriber. Adding and removing go through the publisher's
 * callback manager, while CallbackAdded and CallbackRemoved keep the subscriber's own map of
 * callback to manager. The destructor walks that map to withdraw whatever is left.
 */
#include "KVOEventSubscriber.h"

#include <iterator>

KVO_IMPLEMENT_CLASS(KVOEventSubscriber, Implementation, KVOBaseUnknown)

KVOEventSubscriber::~KVOEventSubscriber() {
  RemoveAllCallbacks();
}

void KVOEventSubscriber::RemoveAllCallbacks() {
  // Takes the newest callback first and looks up the end again each round, since a removal may
  // change the map.
  while (!_callbacks.empty()) {
    auto last = std::prev(_callbacks.end());
    auto [callback, manager] = *last;
    // Erased before the manager is called, so each round shortens the map and a CallbackRemoved
    // for this callback finds nothing to erase.
    _callbacks.erase(last);
    manager->RemoveCallback(callback);
  }
}

KVOCallback KVOEventSubscriber::AddCallback(KVOBaseUnknown* publisher, KVOCallbackEvent event,
                                            KVOSubscriberMethod method, KVOSubscriberData data) {
  KVOCallbackManager* manager = GetDefaultCallbackManager(publisher);
  // 0 means no callback was added.
  return manager ? manager->AddCallback(this, event, method, data) : 0;
}

void KVOEventSubscriber::RemoveCallback(KVOBaseUnknown* publisher, KVOCallback callback) {
  if (!publisher) return;
  if (KVOCallbackManager* manager = publisher->GetImpl(0)->GetCallbackManager(false))
    manager->RemoveCallback(callback);
}

void KVOEventSubscriber::RemoveCallbacksOn(KVOBaseUnknown* publisher, KVOCallbackEvent event) {
  // A null event is refused because RemoveSubscriberCallbacks passes null to the manager to cover
  // every event.
  if (!publisher || !event) return;
  if (KVOCallbackManager* manager = publisher->GetImpl(0)->GetCallbackManager(false))
    manager->RemoveCallbacks(this, event);
}

void KVOEventSubscriber::RemoveSubscriberCallbacks(KVOBaseUnknown* publisher) {
  if (!publisher) return;
  if (KVOCallbackManager* manager = publisher->GetImpl(0)->GetCallbackManager(false))
    manager->RemoveCallbacks(this, nullptr);
}

void KVOEventSubscriber::CallbackAdded(KVOCallbackManager* manager, KVOCallback callback) {
  _callbacks.emplace(callback, manager);
}

void KVOEventSubscriber::CallbackRemoved(KVOCallbackManager* manager, KVOCallback callback) {
  auto it = _callbacks.find(callback);
  // The entry goes only when it belongs to the reporting manager; an unknown callback is ignored.
  if (it != _callbacks.end() && it->second == manager) _callbacks.erase(it);
}

// The free functions accept a null subscriber: adding then answers 0 and removing does nothing.
KVOCallback AddCallback(KVOEventSubscriber* subscriber, KVOBaseUnknown* publisher, KVOCallbackEvent event,
                        KVOSubscriberMethod method, KVOSubscriberData data) {
  return subscriber ? subscriber->AddCallback(publisher, event, method, data) : 0;
}

void RemoveCallbacksOn(KVOEventSubscriber* subscriber, KVOBaseUnknown* publisher, KVOCallbackEvent event) {
  if (subscriber) subscriber->RemoveCallbacksOn(publisher, event);
}

void RemoveSubscriberCallbacks(KVOEventSubscriber* subscriber, KVOBaseUnknown* publisher) {
  if (subscriber) subscriber->RemoveSubscriberCallbacks(publisher);
}
