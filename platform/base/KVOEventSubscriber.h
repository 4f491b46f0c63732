#pragma once
// A component that receives callbacks. Its callbacks go when it goes, and it forgets those of a
// publisher that goes first.
#include <map>

#include "KVOBaseUnknown.h"
#include "KVOCallbackManager.h"

class KVOEventSubscriber : public virtual KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  KVOEventSubscriber() = default;
  KVOEventSubscriber(const KVOEventSubscriber&) : KVOBaseUnknown() {}
  ~KVOEventSubscriber() override;

  KVOCallback AddCallback(KVOBaseUnknown* publisher, KVOCallbackEvent event, KVOSubscriberMethod method,
                          KVOSubscriberData data = nullptr);
  void RemoveCallback(KVOBaseUnknown* publisher, KVOCallback callback);
  void RemoveCallbacksOn(KVOBaseUnknown* publisher, KVOCallbackEvent event);
  void RemoveSubscriberCallbacks(KVOBaseUnknown* publisher);
  // Every callback it holds, on whichever publisher.
  void RemoveAllCallbacks();
  // The callbacks it holds on publishers that are still there.
  int CountCallbacks() const { return static_cast<int>(_callbacks.size()); }

  // Bookkeeping between managers and subscribers.
  void CallbackAdded(KVOCallbackManager* manager, KVOCallback callback);
  void CallbackRemoved(KVOCallbackManager* manager, KVOCallback callback);

 private:
  // By callback: numbers are handed out in increasing order, so this is also the order they were added
  // in, and one callback of many is found without a walk.
  std::map<KVOCallback, KVOCallbackManager*> _callbacks;
};

KVOCallback AddCallback(KVOEventSubscriber* subscriber, KVOBaseUnknown* publisher, KVOCallbackEvent event,
                        KVOSubscriberMethod method, KVOSubscriberData data = nullptr);
void RemoveCallbacksOn(KVOEventSubscriber* subscriber, KVOBaseUnknown* publisher, KVOCallbackEvent event);
void RemoveSubscriberCallbacks(KVOEventSubscriber* subscriber, KVOBaseUnknown* publisher);
