// Idle subscriptions, the idle pump and deferred destruction of commands.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "KVOApplication.h"
#include "KVOBaseUnknown_WR.h"
#include "KVOCommand.h"
#include "KVOCommandDeletion.h"

namespace {
// An idle client in the style of a part's dispatcher: it checks its flag before doing anything.
class IdleClient : public KVOCommand {
 public:
  explicit IdleClient(std::vector<std::string>* log, const char* name)
      : KVOCommand(nullptr, name), log(log) {}
  std::vector<std::string>* log;
  // Set by a test before it hands the client to deletion, so that a call arriving afterwards is
  // logged as ":late".
  bool beingDeleted = false;
  std::function<void()> action;  // what the client does at its idle call
};

// The cast is unchecked, so this callback may be subscribed only with an IdleClient or a class
// derived from it. The entry is logged before the action runs, so it is there even if the action
// throws, and it precedes what the action logs itself.
void OnIdle(KVOCommand* client, void* data) {
  auto* c = static_cast<IdleClient*>(client);
  c->log->push_back(std::string(c->GetName().c_str()) + (c->beingDeleted ? ":late" : ":run"));
  if (c->action) c->action();
  (void)data;
}

struct IdleTest : ::testing::Test {
  KVOApplication app;
  std::vector<std::string> log;
};
}  // namespace

TEST_F(IdleTest, MainApplicationIsTheFirstAliveAndGoesWithIt) {
  EXPECT_EQ(&app, KVOApplication::MainApplication());
  {
    // A second application made while the first is alive does not take its place, and its end does
    // not disturb the first.
    KVOApplication second;
    EXPECT_EQ(&app, KVOApplication::MainApplication());
  }
  EXPECT_EQ(&app, KVOApplication::MainApplication());
}

// A plain TEST, because the IdleTest fixture would make an application of its own.
TEST(KVOApplication, NoMainApplicationWithoutOne) {
  EXPECT_EQ(nullptr, KVOApplication::MainApplication());
}

TEST_F(IdleTest, SubscriberIsCalledAtEveryIdleMomentUntilRemoved) {
  auto* a = new IdleClient(&log, "a");
  ASSERT_EQ(S_OK, app.Subscribe(KVOApplication::IdleSubscription, a, nullptr, OnIdle));
  EXPECT_EQ(0u, log.size()) << "nothing runs before the idle moment";
  // RunIdle answers how many idle clients it called: 1 while a is subscribed, 0 once it is
  // removed.
  EXPECT_EQ(1, app.RunIdle());
  EXPECT_EQ(1, app.RunIdle());
  EXPECT_EQ((std::vector<std::string>{"a:run", "a:run"}), log);
  EXPECT_EQ(S_OK, app.RemoveSubscribe(KVOApplication::IdleSubscription, a));
  EXPECT_EQ(E_FAIL, app.RemoveSubscribe(KVOApplication::IdleSubscription, a));
  EXPECT_EQ(0, app.RunIdle());
  EXPECT_EQ(2u, log.size());
  // The usual ending of these tests: the request is only noted, and the idle moment that follows
  // gives up the creation reference. Without that moment the client would still be waiting when
  // the test body ends.
  a->RequestDelayedDestruction();
  app.RunIdle();
}

TEST_F(IdleTest, SubscribeRefusesWhatItCannotCall) {
  auto* a = new IdleClient(&log, "a");
  struct Case {
    int kind;
    KVOCommand* client;
    KVOApplicationCB callback;
    HRESULT expected;
  };
  // A missing client or callback is an invalid argument, while a kind other than idle is answered
  // as not implemented. None of the three may leave a subscription behind.
  const Case cases[] = {
      {KVOApplication::IdleSubscription, nullptr, OnIdle, E_INVALIDARG},
      {KVOApplication::IdleSubscription, a, nullptr, E_INVALIDARG},
      {2, a, OnIdle, E_NOTIMPL},
  };
  for (const Case& c : cases) EXPECT_EQ(c.expected, app.Subscribe(c.kind, c.client, nullptr, c.callback));
  EXPECT_EQ(0, app.GetSubscriptionCount());
  a->RequestDelayedDestruction();
  app.RunIdle();
}

TEST_F(IdleTest, SubscribingTwiceReplacesTheFirstSubscription) {
  auto* a = new IdleClient(&log, "a");
  app.Subscribe(KVOApplication::IdleSubscription, a, nullptr, OnIdle);
  app.Subscribe(KVOApplication::IdleSubscription, a, nullptr, OnIdle);
  // Subscriptions are kept one to a client: the second call leaves the count at 1, and a is called
  // once in a pass, not twice.
  EXPECT_EQ(1, app.GetSubscriptionCount());
  EXPECT_EQ(1, app.RunIdle());
  a->RequestDelayedDestruction();
  app.RunIdle();
}

TEST_F(IdleTest, ClientsRemovedDuringAPassAreSkippedAndNewOnesWait) {
  auto* a = new IdleClient(&log, "a");
  auto* b = new IdleClient(&log, "b");
  auto* c = new IdleClient(&log, "c");
  // a removes b and subscribes c while the pass runs.
  a->action = [&] {
    app.RemoveSubscribe(KVOApplication::IdleSubscription, b);
    app.Subscribe(KVOApplication::IdleSubscription, c, nullptr, OnIdle);
  };
  app.Subscribe(KVOApplication::IdleSubscription, a, nullptr, OnIdle);
  app.Subscribe(KVOApplication::IdleSubscription, b, nullptr, OnIdle);
  // Only a is called: b was due but is no longer subscribed when its turn comes, and c was added
  // after the pass began.
  EXPECT_EQ(1, app.RunIdle());
  EXPECT_EQ((std::vector<std::string>{"a:run"}), log);
  // Left subscribed, a would run in the next pass too and repeat its action. With it gone, c is
  // the only client called.
  app.RemoveSubscribe(KVOApplication::IdleSubscription, a);
  EXPECT_EQ(1, app.RunIdle());
  EXPECT_EQ((std::vector<std::string>{"a:run", "c:run"}), log);
  for (IdleClient* x : {a, b, c}) x->RequestDelayedDestruction();
  app.RunIdle();
}

TEST_F(IdleTest, DeletionDuringAPassLeavesTheClientAliveForCallsAlreadyQueued) {
  // As a dispatcher clearing itself: unsubscribe the other client, flag it and hand it to deletion.
  auto* a = new IdleClient(&log, "a");
  auto* b = new IdleClient(&log, "b");
  // The flag goes up before the deletion is asked for, since b is still called in this pass and
  // reads it to log "b:late". Unlike RemoveSubscribe, KVOCommandDeletion does not take that call
  // away.
  a->action = [b] {
    b->beingDeleted = true;
    KVOCommandDeletion(b);
  };
  // A weak reference does not keep b alive, so it can tell when b is really destroyed.
  KVOBaseUnknown_WR weakB(b);
  app.Subscribe(KVOApplication::IdleSubscription, a, nullptr, OnIdle);
  app.Subscribe(KVOApplication::IdleSubscription, b, nullptr, OnIdle);
  app.RunIdle();
  // b's call was queued for this pass: it ran on a live client that knew it was going.
  EXPECT_EQ((std::vector<std::string>{"a:run", "b:late"}), log);
  EXPECT_TRUE(weakB.IsNull()) << "released at the end of the pass";
  EXPECT_EQ(1, app.GetSubscriptionCount()) << "a destroyed client keeps no subscription";
  log.clear();
  // The action holds a plain pointer to b, which is now destroyed, so running it again would write
  // into freed memory.
  a->action = nullptr;
  app.RunIdle();
  EXPECT_EQ((std::vector<std::string>{"a:run"}), log) << "no late call reaches the destroyed client";
  a->RequestDelayedDestruction();
  app.RunIdle();
}

TEST_F(IdleTest, DelayedDestructionWaitsForTheIdleMomentAndHappensOnce) {
  auto* a = new IdleClient(&log, "a");
  KVOBaseUnknown_WR weak(a);
  a->RequestDelayedDestruction();
  // The second request must not queue a second release, or one reference too many would be given
  // up. The deferred count therefore stays at 1.
  a->RequestDelayedDestruction();
  EXPECT_FALSE(weak.IsNull());
  EXPECT_EQ(1, a->IsDestructionRequested());
  EXPECT_EQ(1, KVOApplication::CountDeferred());
  app.RunIdle();
  EXPECT_TRUE(weak.IsNull());
  EXPECT_EQ(0, KVOApplication::CountDeferred());
}

TEST_F(IdleTest, AHeldCommandOutlivesItsDelayedDestruction) {
  auto* a = new IdleClient(&log, "a");
  // The handle adds its own reference to the one from creation, making two. The idle moment gives
  // up one, and the handle's remaining one keeps the command alive.
  KVOClassHandle<IdleClient> held(a);
  a->RequestDelayedDestruction();
  app.RunIdle();
  EXPECT_EQ(1u, held->GetRefCount()) << "only the creation reference was given up";
}

TEST_F(IdleTest, AFatherTakesItsChildrenWithIt) {
  auto* father = new IdleClient(&log, "father");
  auto* child = new IdleClient(&log, "child");
  child->SetFather(father);
  KVOBaseUnknown_WR weakChild(child);
  // Only the father is asked to go. The child has no request of its own, so its end can come only
  // from the father's.
  father->RequestDelayedDestruction();
  app.RunIdle();
  EXPECT_TRUE(weakChild.IsNull());
}

TEST_F(IdleTest, PumpStartedFromAnIdleCallDoesNothing) {
  auto* a = new IdleClient(&log, "a");
  // Starts at -1, so the 0 checked below proves that the inner call took place and called nobody.
  int nested = -1;
  a->action = [&] { nested = app.RunIdle(); };
  app.Subscribe(KVOApplication::IdleSubscription, a, nullptr, OnIdle);
  EXPECT_EQ(1, app.RunIdle());
  EXPECT_EQ(0, nested);
  a->RequestDelayedDestruction();
  app.RunIdle();
}

TEST(KVOApplication, GoingApplicationCarriesOutTheDeferredReleases) {
  KVOBaseUnknown_WR weak;
  {
    KVOApplication app;
    auto* c = new KVOCommand;
    weak = c;
    // No idle moment follows, so the release is still waiting when app goes out of scope. The weak
    // reference is declared outside the block to be read after that.
    KVOCommandDeletion(c);
  }
  EXPECT_TRUE(weak.IsNull());
}

TEST_F(IdleTest, PumpingIsToldOnlyDuringAnIdleMoment) {
  auto* a = new IdleClient(&log, "a");
  bool seen = false;
  a->action = [&] { seen = app.IsPumping(); };
  ASSERT_EQ(S_OK, app.Subscribe(KVOApplication::IdleSubscription, a, nullptr, OnIdle));
  EXPECT_FALSE(app.IsPumping());
  app.RunIdle();
  EXPECT_TRUE(seen);
  EXPECT_FALSE(app.IsPumping());
  // Release gives up the creation reference at once, with no idle moment needed. The client is
  // still subscribed here, and its subscription goes with it.
  a->Release();
}

TEST_F(IdleTest, AnIdleCallThatThrowsEndsTheMomentAndTheNextOneRuns) {
  auto* a = new IdleClient(&log, "a");
  bool fail = true;
  a->action = [&] {
    if (fail) throw std::runtime_error("idle call failed");
  };
  ASSERT_EQ(S_OK, app.Subscribe(KVOApplication::IdleSubscription, a, nullptr, OnIdle));
  EXPECT_THROW(app.RunIdle(), std::runtime_error);
  // The pumping state has to be cleared on the way out of a throw. If it stayed set, the next
  // RunIdle would be taken for a nested one and answer 0.
  EXPECT_FALSE(app.IsPumping());
  fail = false;
  EXPECT_EQ(1, app.RunIdle());
  EXPECT_EQ((std::vector<std::string>{"a:run", "a:run"}), log);
  a->Release();
}

namespace {
// A command that logs its activations and may ask, from inside one, for its own destruction.
class Activated : public IdleClient {
 public:
  using IdleClient::IdleClient;
  // The destruction asked for here is deferred, so the command is still alive for the base call
  // that follows and for the rest of the moment.
  KVOStatusChangeRC Activate(KVOCommand* from, KVONotification* n) override {
    log->push_back(std::string(GetName().c_str()) + ":activate");
    if (endWhenActivated) RequestDelayedDestruction();
    return KVOCommand::Activate(from, n);
  }
  bool endWhenActivated = false;
};
}  // namespace

TEST_F(IdleTest, AMomentActivatesThenCallsTheIdleClientsThenDestroys) {
  auto* a = new Activated(&log, "a");
  auto* b = new IdleClient(&log, "b");
  KVOBaseUnknown_WR weakA(a), weakB(b);
  a->endWhenActivated = true;
  // b asks for its own destruction inside its idle call, and for a's activation again: the first is
  // carried out at the end of this moment, the second waits for the next one.
  b->action = [&] {
    // By now a has been activated and has asked for its destruction, so "alive" shows that
    // releases wait until the idle clients have been called.
    log.push_back(std::string("b sees a ") + (weakA.IsNull() ? "gone" : "alive"));
    b->RequestDelayedDestruction();
    log.push_back(std::string("b is ") + (weakB.IsNull() ? "gone" : "alive"));
  };
  app.Subscribe(KVOApplication::IdleSubscription, b, nullptr, OnIdle);
  ASSERT_EQ(S_OK, a->RequestStatusChange(KVOCommand::ActivationRequest));
  EXPECT_EQ((std::vector<std::string>{}), log) << "nothing before the idle moment";
  // The answer counts the call to b alone. The activation of a is not included.
  EXPECT_EQ(1, app.RunIdle());
  EXPECT_EQ((std::vector<std::string>{"a:activate", "b:run", "b sees a alive", "b is alive"}), log);
  EXPECT_TRUE(weakA.IsNull());
  EXPECT_TRUE(weakB.IsNull());
  EXPECT_EQ(0, app.GetSubscriptionCount());
}

TEST_F(IdleTest, AnActivationRequestIsDeliveredOnceAndOnlyWhenStillWanted) {
  struct Case {
    const char* name;
    // A plain function pointer, which is why the lambdas in the table capture nothing and get the
    // command as their argument.
    void (*before)(Activated*);  // between the request and the idle moment
    int activations;             // at the moment
  };
  const Case cases[] = {
      {"delivered", [](Activated*) {}, 1},
      {"asked twice, delivered once",
       [](Activated* c) { c->RequestStatusChange(KVOCommand::ActivationRequest); }, 1},
      {"activated meanwhile", [](Activated* c) { c->ActivateNow(nullptr, nullptr); }, 0},
      {"destruction requested", [](Activated* c) { c->RequestDelayedDestruction(); }, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    log.clear();
    auto* c = new Activated(&log, "c");
    KVOBaseUnknown_WR weak(c);
    ASSERT_EQ(S_OK, c->RequestStatusChange(KVOCommand::ActivationRequest));
    // An unknown request is refused and leaves the pending activation in place, as the first case
    // still gets its one delivery.
    EXPECT_EQ(E_INVALIDARG, c->RequestStatusChange(2));
    k.before(c);
    // ActivateNow logs an activation at once. Clearing the log here leaves only what the idle
    // moment delivers, so that case counts 0 and not 1.
    log.clear();
    app.RunIdle();
    EXPECT_EQ(static_cast<std::size_t>(k.activations), log.size());
    // In the last case the idle moment has already destroyed the command, so c may be used only
    // after the weak reference has been checked.
    if (!weak.IsNull()) c->RequestDelayedDestruction();
    app.RunIdle();
  }
}
