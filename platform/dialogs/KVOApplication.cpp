#include "KVOApplication.h"

#include <algorithm>

#include "KVOCallOnExit.h"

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
}  // namespace

KVOApplication::KVOApplication() {
  if (!Main()) Main() = this;
}

KVOApplication::~KVOApplication() {
  _subscriptions.clear();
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
      s.data = data;
      s.callback = callback;
      return S_OK;
    }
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
  if (_pumping) return 0;
  int calls = 0;
  {
    _pumping = true;
    // A call that throws ends the moment, and the next one runs.
    KVOCallOnExit endOfCalls([this] { _pumping = false; });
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

void KVOApplication::DeferRelease(KVOBaseUnknown* object) {
  if (object) Deferred().push_back(object);
}

int KVOApplication::ReleaseDeferred() {
  int released = 0;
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
