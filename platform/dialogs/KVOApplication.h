#pragma once
// The interactive application: the frame's pump. Everything runs on one thread; the host's loop (or a
// test) runs the pump, RunIdle, when it has nothing else to do. Each idle moment does, in this order:
// the activations commands asked for (KVOCommand::RequestStatusChange), the idle callbacks, and the
// releases deferred to it (delayed destructions). Nothing is destroyed inside the call that asked for it.
//
// The first application made is the main one until it goes. Idle clients are commands, not held: a
// client that goes loses its subscriptions, so no idle call reaches a destroyed client. Deferred
// releases happen after the idle calls of a pass, so a client whose destruction was requested during
// the pass is still alive, with its request flag set, when a call of the same pass reaches it.
#include <vector>

#include "KVOBaseUnknown.h"

class KVOCommand;

// An idle callback: the subscribed client and its data.
using KVOApplicationCB = void (*)(KVOCommand* client, void* data);

class KVOApplication : public virtual KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  // Kinds of subscription; only the idle callback is offered.
  static constexpr int IdleSubscription = 1;

  KVOApplication();
  // Forgets every subscription and carries out the deferred releases.
  ~KVOApplication() override;
  KVOApplication(const KVOApplication&) = delete;
  KVOApplication& operator=(const KVOApplication&) = delete;

  // Null when no application runs.
  static KVOApplication* MainApplication();

  // One subscription per client and kind: subscribing again replaces data and callback. The call
  // comes at the next idle moment and at each later one while subscribed. E_INVALIDARG for a null
  // client or callback, E_NOTIMPL for a kind other than the idle one.
  HRESULT Subscribe(int kind, KVOCommand* client, void* data, KVOApplicationCB callback);
  // E_FAIL when the client has no such subscription.
  HRESULT RemoveSubscribe(int kind, KVOCommand* client);
  int IsSubscribed(int kind, KVOCommand* client) const;
  int GetSubscriptionCount() const { return static_cast<int>(_subscriptions.size()); }
  // Drops every subscription of a client (its destructor calls this).
  void ForgetClient(KVOCommand* client);

  // One idle moment: each activation request present when it starts is delivered, each subscription
  // present then is called once (those removed on the way are skipped; requests and subscriptions made
  // on the way wait for the next moment), then the deferred releases run. Answers the number of idle
  // calls made; a pump started from inside the moment does nothing and answers 0.
  int RunIdle();
  // True while an idle moment runs (its calls, then its deferred releases).
  bool IsPumping() const { return _pumping; }

  // Asks for the activation of target at the next idle moment (see KVOCommand::RequestStatusChange);
  // neither command is held. Pending requests are dropped with the main application.
  static void RequestActivation(KVOCommand* target, KVOCommand* from);
  static int CountActivationRequests();
  // Delivers the requests made so far (not those made meanwhile); answers how many were delivered.
  static int DeliverActivations();

  // Takes over one reference of object, given up at the next idle moment.
  static void DeferRelease(KVOBaseUnknown* object);
  // Gives up every deferred reference now (also those deferred meanwhile); answers how many.
  static int ReleaseDeferred();
  static int CountDeferred();

 private:
  struct Subscription {
    unsigned long id;
    int kind;
    KVOCommand* client;
    void* data;
    KVOApplicationCB callback;
  };
  std::vector<Subscription> _subscriptions;
  unsigned long _nextId = 1;
  bool _pumping = false;
};
