// Components made by name: answers for unknown names and refused interfaces, shared instances,
// registrations hiding one another.
#include <gtest/gtest.h>

#include "KVOComponentRegistrar.h"
#include "KVOInstantiateComponent.h"
#include "KVOTestInterfaces.h"

namespace {
// Living test components, counted by constructor and destructor, so a leaked or doubly released
// object shows as a count other than expected.
int g_instances = 0;

class TestCounterComponent : public KVOITestCounter {
  KVO_OWN_INTERFACES(TestCounterComponent, KVOBaseUnknown, KVOITestCounter)
 public:
  TestCounterComponent() { ++g_instances; }
  ~TestCounterComponent() override { --g_instances; }
  int Increment() override { return ++_value; }
  int Value() const override { return _value; }

 private:
  int _value = 0;
};

// Tells which registration made it.
class TestOtherCounter : public TestCounterComponent {
 public:
  // A value the plain counter does not reach in these tests, where an object is incremented once
  // at most.
  int Value() const override { return 100; }
};

KVOBaseUnknown* MakeCounter() {
  return new TestCounterComponent;
}
KVOBaseUnknown* MakeOther() {
  return new TestOtherCounter;
}
// Stands for a creator that fails; the test of failures expects E_FAIL and a null output from it.
KVOBaseUnknown* MakeNothing() {
  return nullptr;
}

const char* const kName = "KVOTestCounterComponent";

class KVOInstantiateComponentTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // Registrations of one name pile up and each call takes one away, so this repeats until none
    // is left. Only then must the count be zero, since a registration of a shared class can hold
    // an instance.
    while (SUCCEEDED(KVOUnregisterComponentClass(kName))) {
    }
    EXPECT_EQ(0, g_instances);
  }
};

KVOITestCounter* Make(const char* name, HRESULT expected = S_OK) {
  // A non-null start value, never dereferenced, shows that a failing call sets the output to null
  // and does not just leave it alone.
  void* out = reinterpret_cast<void*>(0x1);
  EXPECT_EQ(expected, KVOInstantiateComponent(name, IID_KVOITestCounter, &out));
  if (FAILED(expected)) {
    EXPECT_EQ(nullptr, out);
  }
  // The cast from void* is right only because the interface asked for above is the same type. The
  // caller owns the returned reference and must release it.
  return static_cast<KVOITestCounter*>(out);
}
}  // namespace

TEST_F(KVOInstantiateComponentTest, MakesANewObjectWithOneReference) {
  ASSERT_EQ(S_OK, KVORegisterComponentClass(kName, MakeCounter));
  KVOITestCounter* a = Make(kName);
  KVOITestCounter* b = Make(kName);
  ASSERT_TRUE(a && b);
  EXPECT_NE(a, b);
  EXPECT_EQ(1u, a->GetRefCount());
  a->Increment();
  // Incrementing a left b at zero, so the two objects share no state.
  EXPECT_EQ(0, b->Value());
  EXPECT_EQ(2, g_instances);
  a->Release();
  b->Release();
  EXPECT_EQ(0, g_instances);
}

TEST_F(KVOInstantiateComponentTest, FailuresAnswerNullAndLeaveNothing) {
  Make("KVONoSuchComponent", E_FAIL);
  ASSERT_EQ(S_OK, KVORegisterComponentClass(kName, MakeCounter));
  void* out = reinterpret_cast<void*>(0x1);
  // The class is registered but does not offer this interface, which gives another code than an
  // unknown name: E_NOINTERFACE and not E_FAIL.
  EXPECT_EQ(E_NOINTERFACE, KVOInstantiateComponent(kName, IID_KVOITestNamed, &out));
  EXPECT_EQ(nullptr, out);
  EXPECT_EQ(0, g_instances);  // the refused object went at once
  EXPECT_EQ(E_INVALIDARG, KVOInstantiateComponent(kName, IID_KVOITestCounter, nullptr));
  Make(nullptr, E_INVALIDARG);
  EXPECT_EQ(E_INVALIDARG, KVORegisterComponentClass(kName, nullptr));
  EXPECT_EQ(E_INVALIDARG, KVORegisterComponentClass("", MakeCounter));
  EXPECT_EQ(E_FAIL, KVOUnregisterComponentClass("KVONoSuchComponent"));
  ASSERT_EQ(S_OK, KVOUnregisterComponentClass(kName));
  Make(kName, E_FAIL);
  // S_OK and not S_FALSE, since the unregistering above left the name free.
  ASSERT_EQ(S_OK, KVORegisterComponentClass(kName, MakeNothing));
  Make(kName, E_FAIL);
}

TEST_F(KVOInstantiateComponentTest, SharedClassAnswersTheSameObjectUntilReleased) {
  // The last argument makes the class shared: one instance, kept by the registry, answers each
  // request.
  ASSERT_EQ(S_OK, KVORegisterComponentClass(kName, MakeCounter, true));
  KVOITestCounter* a = Make(kName);
  KVOITestCounter* b = Make(kName);
  ASSERT_EQ(a, b);
  EXPECT_EQ(3u, a->GetRefCount());  // the registry's and ours
  a->Increment();
  a->Release();
  b->Release();
  EXPECT_EQ(1, g_instances);  // the registry keeps it
  KVOITestCounter* c = Make(kName);
  // The 1 comes from the increment made through a, so the state outlived both callers' references.
  EXPECT_EQ(1, c->Value());
  c->Release();
  // Released by the registry, a new one is made on next need.
  KVOReleaseSharedComponents();
  EXPECT_EQ(0, g_instances);
  KVOITestCounter* d = Make(kName);
  // Zero again shows a fresh object, not the one that had been incremented.
  EXPECT_EQ(0, d->Value());
  // Refusing an interface does not drop the shared instance.
  void* out = nullptr;
  EXPECT_EQ(E_NOINTERFACE, KVOInstantiateComponent(kName, IID_KVOITestNamed, &out));
  EXPECT_EQ(1, g_instances);
  // Unregistering lets go of the registry's reference; ours still holds it.
  ASSERT_EQ(S_OK, KVOUnregisterComponentClass(kName));
  EXPECT_EQ(1, g_instances);
  d->Release();
  EXPECT_EQ(0, g_instances);
}

TEST_F(KVOInstantiateComponentTest, LaterRegistrationHidesEarlierOneWhileItLasts) {
  // A registrar holds its registration for as long as it lives, so the inner block sets how long
  // the second one hides the first.
  KVOComponentRegistrar first(kName, MakeCounter);
  {
    KVOComponentRegistrar second(kName, MakeOther);
    KVOITestCounter* c = Make(kName);
    EXPECT_EQ(100, c->Value());
    c->Release();
  }
  KVOITestCounter* c = Make(kName);
  EXPECT_EQ(0, c->Value());
  c->Release();
  // Unregistering by creator takes that registration whatever its place.
  ASSERT_EQ(S_FALSE, KVORegisterComponentClass(kName, MakeOther));
  // Takes the older registration from beneath the newer one, which goes on answering with 100.
  // Asking again for the same creator fails, as nothing of it is left.
  ASSERT_EQ(S_OK, KVOUnregisterComponentClass(kName, MakeCounter));
  c = Make(kName);
  EXPECT_EQ(100, c->Value());
  c->Release();
  EXPECT_EQ(E_FAIL, KVOUnregisterComponentClass(kName, MakeCounter));
}
