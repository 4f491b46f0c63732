// Named events between publishers and subscribers.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "KVOError.h"
#include "KVOEventSubscriber.h"
#include "KVOHandle.h"
#include "KVONotification.h"

namespace {
// Needs no members of its own: its callback manager is reached through GetDefaultCallbackManager.
class Publisher : public KVOBaseUnknown {};

// Records what each call brings, then runs onHear. The hook comes last so that one which removes
// callbacks, releases the publisher or throws still leaves the call recorded.
class Listener : public KVOEventSubscriber {
 public:
  void OnEvent(KVOCallbackEvent event, void* publisher, KVONotification* n, KVOSubscriberData data,
               KVOCallback id) {
    heard.push_back(event);
    lastPublisher = publisher;
    lastNotification = n;
    lastData = data;
    lastId = id;
    if (onHear) onHear(this);
  }
  std::vector<std::string> heard;
  void* lastPublisher = nullptr;
  KVONotification* lastNotification = nullptr;
  KVOSubscriberData lastData = nullptr;
  KVOCallback lastId = 0;
  std::function<void(Listener*)> onHear;
};

const KVOSubscriberMethod kOnEvent = KVO_CALLBACK_METHOD(Listener::OnEvent);
}  // namespace

TEST(KVOCallback, DispatchReachesSubscribersOfThatEventOnly) {
  KVOClassHandle<Publisher> pub(new Publisher);
  KVOClassHandle<Listener> a(new Listener), b(new Listener);
  int tag = 7;
  KVOCallback id = AddCallback(a.get(), pub.get(), "Changed", kOnEvent, &tag);
  EXPECT_NE(0u, id);
  EXPECT_EQ(id, AddCallback(a.get(), pub.get(), "Changed", kOnEvent, &tag));  // duplicate ignored
  b->AddCallback(pub.get(), "Deleted", kOnEvent);
  KVOClassHandle<KVONotification> n(new KVONotification);
  GetDefaultCallbackManager(pub.get())->DispatchCallbacks("Changed", n.get());
  // One entry although AddCallback was called twice: the same subscriber, publisher, event, method
  // and data gave back the first id and added no second call.
  ASSERT_EQ(1u, a->heard.size());
  EXPECT_TRUE(b->heard.empty());
  EXPECT_EQ(pub.get(), a->lastPublisher);
  EXPECT_EQ(n.get(), a->lastNotification);
  EXPECT_EQ(&tag, a->lastData);
  EXPECT_EQ(id, a->lastId);
  EXPECT_TRUE(GetDefaultCallbackManager(pub.get())->HasClients("Deleted"));
  EXPECT_FALSE(GetDefaultCallbackManager(pub.get())->HasClients("Other"));
}

TEST(KVOCallback, CallbacksGoWithTheirSubscriber) {
  KVOClassHandle<Publisher> pub(new Publisher);
  {
    KVOClassHandle<Listener> a(new Listener);
    a->AddCallback(pub.get(), "Changed", kOnEvent);
    a->AddCallback(pub.get(), "Deleted", kOnEvent);
    // Callbacks are counted per event, so one subscriber on two events counts as two.
    EXPECT_EQ(2, GetDefaultCallbackManager(pub.get())->CountCallbacks());
  }
  // The listener went with its handle while the publisher stayed. Its destructor has to take both
  // callbacks out of the manager, or the dispatch below would call a destroyed object.
  EXPECT_EQ(0, GetDefaultCallbackManager(pub.get())->CountCallbacks());
  GetDefaultCallbackManager(pub.get())->DispatchCallbacks("Changed", nullptr);  // nobody left to call
}

TEST(KVOCallback, SubscriberForgetsAPublisherThatGoesFirst) {
  KVOClassHandle<Listener> a(new Listener);
  KVOClassHandle<Publisher> stays(new Publisher);
  a->AddCallback(stays.get(), "Changed", kOnEvent);
  {
    KVOClassHandle<Publisher> pub(new Publisher);
    a->AddCallback(pub.get(), "Changed", kOnEvent);
    a->AddCallback(pub.get(), "Deleted", kOnEvent);
    // One callback on stays and two on pub.
    EXPECT_EQ(3, a->CountCallbacks());
  }
  // Only the callback on the publisher still there is left: the subscriber's destructor will not reach
  // the gone publisher's manager.
  EXPECT_EQ(1, a->CountCallbacks());
  GetDefaultCallbackManager(stays.get())->DispatchCallbacks("Changed", nullptr);
  EXPECT_EQ(std::vector<std::string>{"Changed"}, a->heard);
}

TEST(KVOCallback, RemovalByEventAndByPublisher) {
  KVOClassHandle<Publisher> p1(new Publisher), p2(new Publisher);
  KVOClassHandle<Listener> a(new Listener);
  a->AddCallback(p1.get(), "Changed", kOnEvent);
  a->AddCallback(p1.get(), "Deleted", kOnEvent);
  a->AddCallback(p2.get(), "Changed", kOnEvent);
  // Takes away one pair of publisher and event. "Deleted" on p1 and "Changed" on p2 stay, so the
  // two dispatches on p1 add just "Deleted".
  a->RemoveCallbacksOn(p1.get(), "Changed");
  GetDefaultCallbackManager(p1.get())->DispatchCallbacks("Changed", nullptr);
  GetDefaultCallbackManager(p1.get())->DispatchCallbacks("Deleted", nullptr);
  EXPECT_EQ(std::vector<std::string>{"Deleted"}, a->heard);
  // Without an event name, all that a has on p1 goes. The next dispatch on p1 is unheard, and p2
  // still delivers "Changed".
  a->RemoveSubscriberCallbacks(p1.get());
  GetDefaultCallbackManager(p1.get())->DispatchCallbacks("Deleted", nullptr);
  GetDefaultCallbackManager(p2.get())->DispatchCallbacks("Changed", nullptr);
  EXPECT_EQ((std::vector<std::string>{"Deleted", "Changed"}), a->heard);
}

TEST(KVOCallback, RemovingDuringDispatchSkipsTheRemoved) {
  KVOClassHandle<Publisher> pub(new Publisher);
  KVOClassHandle<Listener> first(new Listener), second(new Listener);
  // The order matters: first is called first, so second is still waiting for its turn when the
  // hook removes it.
  first->AddCallback(pub.get(), "Deleted", kOnEvent);
  second->AddCallback(pub.get(), "Deleted", kOnEvent);
  first->onHear = [&](Listener* self) {
    // Removes the very callback that is running, then one the dispatch has yet to reach. The
    // manager must cope with both without calling a removed entry.
    self->RemoveCallbacksOn(pub.get(), "Deleted");
    second->RemoveSubscriberCallbacks(pub.get());
  };
  GetDefaultCallbackManager(pub.get())->DispatchCallbacks("Deleted", nullptr);
  EXPECT_EQ(1u, first->heard.size());
  EXPECT_TRUE(second->heard.empty());
  EXPECT_EQ(0, GetDefaultCallbackManager(pub.get())->CountCallbacks());
}

TEST(KVOCallback, PublisherMayGoWhileItDispatches) {
  auto* pub = new Publisher;
  // The reference is taken by hand instead of by a handle, so that a's hook can drop it in the
  // middle of the dispatch.
  pub->AddRef();
  KVOClassHandle<Listener> a(new Listener), b(new Listener);
  a->AddCallback(pub, "Deleted", kOnEvent);
  b->AddCallback(pub, "Deleted", kOnEvent);
  a->onHear = [&](Listener*) { pub->Release(); };
  GetDefaultCallbackManager(pub)->DispatchCallbacks("Deleted", nullptr);
  EXPECT_EQ(1u, a->heard.size());
  // Once the publisher is gone the dispatch stops: b was registered after a and is not called.
  EXPECT_TRUE(b->heard.empty());
}

// A callback that throws ends the dispatch as any other end does: callbacks removed meanwhile are
// dropped, and a publisher that goes later takes its manager with it (the sanitizers would see a leak).
TEST(KVOCallback, ACallbackThatThrowsLeavesTheManagerWhole) {
  // The listeners are declared outside the publisher's block and outlive it, so the last check can
  // see that a has forgotten the publisher.
  KVOClassHandle<Listener> a(new Listener), b(new Listener);
  {
    KVOClassHandle<Publisher> pub(new Publisher);
    a->AddCallback(pub.get(), "Changed", kOnEvent);
    b->AddCallback(pub.get(), "Changed", kOnEvent);
    // The removal comes before the throw, so the manager has a removed entry to drop while the
    // exception leaves the dispatch.
    a->onHear = [&](Listener*) {
      b->RemoveSubscriberCallbacks(pub.get());
      throw std::runtime_error("callback failed");
    };
    EXPECT_THROW(GetDefaultCallbackManager(pub.get())->DispatchCallbacks("Changed", nullptr),
                 std::runtime_error);
    EXPECT_TRUE(b->heard.empty());
    // Two callbacks were added and b's was removed, which leaves a's.
    EXPECT_EQ(1, GetDefaultCallbackManager(pub.get())->CountCallbacks());
    // Without the hook the second dispatch runs to its end. It brings a to 2 events, the first
    // having been recorded before the throw.
    a->onHear = nullptr;
    GetDefaultCallbackManager(pub.get())->DispatchCallbacks("Changed", nullptr);
    EXPECT_EQ(2u, a->heard.size());
    EXPECT_TRUE(b->heard.empty());
  }
  EXPECT_EQ(0, a->CountCallbacks());
}

// A platform error thrown by a callback of a dispatch nested in another reaches the code that caused the
// outer dispatch; both dispatches end, so the callbacks removed meanwhile go and the others stay.
TEST(KVOCallback, APlatformErrorFromANestedDispatchReachesTheFirstCaller) {
  KVOClassHandle<Publisher> pub(new Publisher);
  KVOClassHandle<Listener> outer(new Listener), inner(new Listener), last(new Listener);
  outer->AddCallback(pub.get(), "Updated", kOnEvent);
  inner->AddCallback(pub.get(), "Stamp", kOnEvent);
  last->AddCallback(pub.get(), "Updated", kOnEvent);
  // The pointer is kept so that the test can tell that the very same error object arrives, not a
  // copy.
  KVOError* thrown = new KVOError(KVOUnicodeString("stop"));
  // Starts the "Stamp" dispatch inside the "Updated" one, on the same manager.
  outer->onHear = [&](Listener*) {
    GetDefaultCallbackManager(pub.get())->DispatchCallbacks("Stamp", nullptr);
  };
  inner->onHear = [&](Listener* self) {
    // inner removes itself while the nested dispatch is calling it, and last while the outer
    // dispatch has yet to reach it.
    RemoveSubscriberCallbacks(self, pub.get());
    RemoveCallbacksOn(last.get(), pub.get(), "Updated");
    throw thrown;
  };
  KVOError* caught = nullptr;
  // On its way here the error leaves inner's callback, the "Stamp" dispatch, outer's callback and
  // then the "Updated" dispatch.
  KVOTry {
    GetDefaultCallbackManager(pub.get())->DispatchCallbacks("Updated", nullptr);
  }
  KVOCatch(KVOError, error) {
    caught = error;
  }
  KVOEndTry;
  EXPECT_EQ(thrown, caught);
  caught->Flush();
  // Of the three callbacks added, inner removed its own and last's, so outer's is left.
  EXPECT_EQ(1, GetDefaultCallbackManager(pub.get())->CountCallbacks());
  EXPECT_EQ(0, inner->CountCallbacks());
  EXPECT_EQ(0, last->CountCallbacks());
  outer->onHear = nullptr;
  GetDefaultCallbackManager(pub.get())->DispatchCallbacks("Updated", nullptr);
  GetDefaultCallbackManager(pub.get())->DispatchCallbacks("Stamp", nullptr);
  // outer hears "Updated" in both rounds. inner has the one "Stamp" recorded before it threw, and
  // the second "Stamp" finds no subscriber.
  EXPECT_EQ(2u, outer->heard.size());
  EXPECT_EQ(1u, inner->heard.size());
  EXPECT_TRUE(last->heard.empty());
}
