/*
 * Stores subscriptions in order of arrival and calls the matching ones when an event is
 * dispatched. A removal only nulls the entry's subscriber; Compact erases the entry once no
 * dispatch is running, so the indexes of a running dispatch stay valid. Destroy follows the same
 * rule: it deletes an idle manager at once and otherwise leaves that to the outermost dispatch.
 */
#include "KVOCallbackManager.h"

#include <algorithm>
#include <cstring>

#include "KVOBaseUnknown.h"
#include "KVOCallOnExit.h"
#include "KVOEventSubscriber.h"

namespace {
// Starts at 1 because AddCallback answers 0 for a refused subscription. The counter is shared by
// all managers.
KVOCallback g_nextCallback = 1;

// Compares the text, not the pointer, and a null event matches nothing.
bool SameEvent(const std::string& a, KVOCallbackEvent b) {
  return b && a == b;
}
}  // namespace

KVOCallbackManager::~KVOCallbackManager() = default;

void KVOCallbackManager::Destroy() {
  for (Entry& e : _entries)
    if (e.subscriber) {
      KVOEventSubscriber* s = e.subscriber;
      e.subscriber = nullptr;
      s->CallbackRemoved(this, e.id);
    }
  _publisher = nullptr;
  if (_dispatchDepth > 0)
    _orphaned = true;
  else
    delete this;
}

KVOCallback KVOCallbackManager::AddCallback(KVOEventSubscriber* subscriber, KVOCallbackEvent event,
                                            KVOSubscriberMethod method, KVOSubscriberData data) {
  if (!subscriber || !event || !method || _orphaned) return 0;
  // The data is not part of the comparison: subscribing again with other data answers the first id
  // and keeps the first data.
  for (const Entry& e : _entries)
    if (e.subscriber == subscriber && e.method == method && SameEvent(e.event, event)) return e.id;
  KVOCallback id = g_nextCallback++;
  _entries.push_back({id, subscriber, event, method, data});
  subscriber->CallbackAdded(this, id);
  return id;
}

void KVOCallbackManager::RemoveCallback(KVOCallback callback) {
  for (Entry& e : _entries)
    if (e.id == callback && e.subscriber) {
      KVOEventSubscriber* s = e.subscriber;
      e.subscriber = nullptr;
      s->CallbackRemoved(this, callback);
    }
  Compact();
}

void KVOCallbackManager::RemoveCallbacks(KVOEventSubscriber* subscriber, KVOCallbackEvent event) {
  for (Entry& e : _entries)
    if (e.subscriber == subscriber && (!event || SameEvent(e.event, event))) {
      e.subscriber = nullptr;
      subscriber->CallbackRemoved(this, e.id);
    }
  Compact();
}

void KVOCallbackManager::DispatchCallbacks(KVOCallbackEvent event, KVONotification* notification,
                                           KVOBaseUnknown* sender) {
  if (!event) return;
  ++_dispatchDepth;
  // Also when a callback throws: the outermost dispatch compacts, or ends the orphaned manager.
  KVOCallOnExit end([this] {
    // When a callback dispatches another event the depth is 2; the inner end lowers it to 1 and
    // leaves the nulled entries to the outer one.
    if (--_dispatchDepth > 0) return;
    if (_orphaned)
      delete this;
    else
      Compact();
  });
  // Callbacks added during the dispatch wait for the next event; removed ones are skipped.
  const std::size_t count = _entries.size();
  void* publisher = sender ? static_cast<void*>(sender) : _publisher;
  for (std::size_t i = 0; i < count && !_orphaned; ++i) {
    // A copy, because a callback that subscribes can grow the vector and move its entries during
    // the call.
    Entry e = _entries[i];
    if (!e.subscriber || !SameEvent(e.event, event)) continue;
    (e.subscriber->*e.method)(event, publisher, notification, e.data, e.id);
  }
}

bool KVOCallbackManager::HasClients(KVOCallbackEvent event) const {
  return std::any_of(_entries.begin(), _entries.end(),
                     [&](const Entry& e) { return e.subscriber && SameEvent(e.event, event); });
}

int KVOCallbackManager::CountCallbacks() const {
  return static_cast<int>(std::count_if(_entries.begin(), _entries.end(),
                                        [](const Entry& e) { return e.subscriber != nullptr; }));
}

void KVOCallbackManager::Compact() {
  if (_dispatchDepth > 0) return;
  std::erase_if(_entries, [](const Entry& e) { return e.subscriber == nullptr; });
}

KVOCallbackManager* GetDefaultCallbackManager(KVOBaseUnknown* publisher) {
  return publisher ? publisher->GetImpl(0)->GetCallbackManager(true) : nullptr;
}

std::vector<std::string> KVOCallbackManager::ListEvents(const KVOEventSubscriber* subscriber) const {
  std::vector<std::string> events;
  for (const Entry& e : _entries)
    if (subscriber && e.subscriber == subscriber) events.push_back(e.event);
  return events;
}
