#pragma once
// The callbacks a publisher keeps. Events are named; a callback is removed with its subscriber, and
// removing callbacks while an event is being dispatched is safe (the removed ones are not called).
#include <string>
#include <vector>

#include "KVOTypes.h"

class KVOBaseUnknown;
class KVOEventSubscriber;
class KVONotification;
class KVOCallbackManager;

using KVOCallbackEvent = const char*;
using KVOSubscriberData = void*;
using KVOCallback = unsigned long;
using KVOSubscriberMethod = void (KVOEventSubscriber::*)(KVOCallbackEvent event, void* publisher,
                                                         KVONotification* notification,
                                                         KVOSubscriberData data, KVOCallback callback);

// Turns a subscriber class's method into the form the managers store.
#define KVO_CALLBACK_METHOD(Method) static_cast<KVOSubscriberMethod>(&Method)

class KVOCallbackManager {
 public:
  explicit KVOCallbackManager(KVOBaseUnknown* publisher) : _publisher(publisher) {}
  KVOCallbackManager(const KVOCallbackManager&) = delete;
  KVOCallbackManager& operator=(const KVOCallbackManager&) = delete;

  // An exact duplicate (same subscriber, event and method) answers the existing callback.
  KVOCallback AddCallback(KVOEventSubscriber* subscriber, KVOCallbackEvent event, KVOSubscriberMethod method,
                          KVOSubscriberData data);
  void RemoveCallback(KVOCallback callback);
  // With a null event: every callback of the subscriber on this publisher.
  void RemoveCallbacks(KVOEventSubscriber* subscriber, KVOCallbackEvent event);

  // Calls, in the order they were added, the callbacks on the event that are still there. They are
  // given the sender as publisher when one is given (an event about another object than the publisher).
  void DispatchCallbacks(KVOCallbackEvent event, KVONotification* notification,
                         KVOBaseUnknown* sender = nullptr);
  bool HasClients(KVOCallbackEvent event) const;
  int CountCallbacks() const;
  // The events the subscriber listens to here, in the order it subscribed.
  std::vector<std::string> ListEvents(const KVOEventSubscriber* subscriber) const;

  KVOBaseUnknown* GetPublisher() const { return _publisher; }

  // Called by the publisher as it goes; the manager outlives a dispatch in progress.
  void Destroy();

 private:
  ~KVOCallbackManager();
  struct Entry {
    KVOCallback id;
    KVOEventSubscriber* subscriber;  // null once removed
    std::string event;
    KVOSubscriberMethod method;
    KVOSubscriberData data;
  };
  void Compact();

  KVOBaseUnknown* _publisher;
  std::vector<Entry> _entries;
  int _dispatchDepth = 0;
  bool _orphaned = false;
};

// The publisher's manager, made on first use; null for a null publisher.
KVOCallbackManager* GetDefaultCallbackManager(KVOBaseUnknown* publisher);
