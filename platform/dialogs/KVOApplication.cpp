/*
 * Runs the idle pump that commands use to postpone work. RunIdle delivers queued activations,
 * calls the subscribed clients and then releases deferred objects. Subscriptions belong to each
 * application, while the activation and release queues are static and shared by all. Each step
 * works from a snapshot or a swapped-out batch, since the code it calls may add to or remove from
 * the same lists.
 */
#include "KVOApplication.h"

#include <algorithm>

#include "KVOBaseUnknown_WR.h"
#include "KVOCallOnExit.h"
#include "KVOCommand.h"

KVO_IMPLEMENT_CLASS(KVOApplication, Implementation, KVOBaseUnknown)

namespace {
KVOApplication*& Main() {
  static KVOApplication* main = nullptr;
  return main;
}
std::vector<KVOBaseUnknown*>& Deferred() {
  static std::vector<KVOBaseUnknown*> deferred;
  return deferred;
}
struct ActivationRequest {
  KVOBaseUnknown_WR target, from;
  unsigned activations;  // of the target when it asked
};
std::vector<ActivationRequest>& Requests() {
  static std::vector<ActivationRequest> requests;
  return requests;
}
}  // namespace

KVOApplication::KVOApplication() {
  if (!Main()) Main() = this;
}

KVOApplication::~KVOApplication() {
  _subscriptions.clear();
  if (Main() == this) Requests().clear();
  // The queue is shared, so the end of any application releases everything deferred. The main
  // pointer is cleared only afterwards, so objects destroyed here can still reach MainApplication.
  ReleaseDeferred();
  if (Main() == this) Main() = nullptr;
}

KVOApplication* KVOApplication::MainApplication() {
  return Main();
}

HRESULT KVOApplication::Subscribe(int kind, KVOCommand* client, void* data, KVOApplicationCB callback) {
  if (!client || !callback) return E_INVALIDARG;
  if (kind != IdleSubscription) return E_NOTIMPL;
  for (Subscription& s : _subscriptions)
    if (s.kind == kind && s.client == client) {
      // Keeps the id and place in the list, so a client subscribing again before its turn in a
      // pass is called in that pass with the new data.
      s.data = data;
      s.callback = callback;
      return S_OK;
    }
  // Ids are not reused on removal, so a client removed and subscribed again during the callbacks
  // counts as new and waits for the next moment.
  _subscriptions.push_back({_nextId++, kind, client, data, callback});
  return S_OK;
}

HRESULT KVOApplication::RemoveSubscribe(int kind, KVOCommand* client) {
  auto removed = std::erase_if(_subscriptions,
                               [&](const Subscription& s) { return s.kind == kind && s.client == client; });
  return removed ? S_OK : E_FAIL;
}

int KVOApplication::IsSubscribed(int kind, KVOCommand* client) const {
  return std::any_of(_subscriptions.begin(), _subscriptions.end(),
                     [&](const Subscription& s) { return s.kind == kind && s.client == client; })
             ? 1
             : 0;
}

void KVOApplication::ForgetClient(KVOCommand* client) {
  std::erase_if(_subscriptions, [&](const Subscription& s) { return s.client == client; });
}

int KVOApplication::RunIdle() {
  // A callback that starts the pump again returns here, which prevents nested passes.
  if (_pumping) return 0;
  int calls = 0;
  {
    _pumping = true;
    // A call that throws ends the moment, and the next one runs.
    KVOCallOnExit endOfCalls([this] { _pumping = false; });
    DeliverActivations();
    // Ids are collected rather than iterators or pointers, which a callback could invalidate by
    // changing the vector. Looking each one up again skips subscriptions dropped meanwhile, for
    // instance by ForgetClient.
    std::vector<unsigned long> ids;
    for (const Subscription& s : _subscriptions) ids.push_back(s.id);
    for (unsigned long id : ids) {
      auto it = std::find_if(_subscriptions.begin(), _subscriptions.end(),
                             [id](const Subscription& s) { return s.id == id; });
      if (it == _subscriptions.end()) continue;
      Subscription call = *it;  // the callback may change the list
      call.callback(call.client, call.data);
      ++calls;
    }
  }
  ReleaseDeferred();
  return calls;
}

void KVOApplication::RequestActivation(KVOCommand* target, KVOCommand* from) {
  // Records the target's activation count now, so that at delivery the target receives the count
  // from the time of the request.
  if (target) Requests().push_back({target, from, target->GetActivationCount()});
}

int KVOApplication::CountActivationRequests() {
  return static_cast<int>(Requests().size());
}

int KVOApplication::DeliverActivations() {
  std::vector<ActivationRequest> batch;
  // Requests made during delivery go to the emptied queue and wait for the next delivery.
  batch.swap(Requests());
  int delivered = 0;
  for (const ActivationRequest& r : batch) {
    auto* target = dynamic_cast<KVOCommand*>(r.target.Raw());
    // A request whose target no longer resolves to a command is dropped and not counted; a missing
    // sender is passed on as null.
    if (!target) continue;
    target->DeliverActivation(dynamic_cast<KVOCommand*>(r.from.Raw()), r.activations);
    ++delivered;
  }
  return delivered;
}

void KVOApplication::DeferRelease(KVOBaseUnknown* object) {
  // Each entry costs one Release, so an object deferred twice must have two references to give up.
  if (object) Deferred().push_back(object);
}

int KVOApplication::ReleaseDeferred() {
  int released = 0;
  // A release may defer further objects, so batches are taken until none remain: if releasing A
  // defers B, the second round releases B and the answer is 2.
  while (!Deferred().empty()) {
    std::vector<KVOBaseUnknown*> batch;
    batch.swap(Deferred());
    for (KVOBaseUnknown* object : batch) {
      object->Release();
      ++released;
    }
  }
  return released;
}

int KVOApplication::CountDeferred() {
  return static_cast<int>(Deferred().size());
}
