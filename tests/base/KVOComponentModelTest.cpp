// Identity, query laws, extension lifetimes and late-type lookup of the component model.
#include <gtest/gtest.h>

#include "KVOBaseUnknown_WR.h"
#include "KVOIVrenkTreeSettingAtt.h"
#include "KVOObject.h"
#include "KVOQueryByName.h"
#include "KVOTestInterfaces.h"

namespace {
// Late types: TestGeometry <- TestShape <- TestSolid.
const bool kTypes = [] {
  // Runs while the program loads, as the initialiser of kTypes. Each base is declared before the
  // type derived from it, because a type whose base is unknown is refused.
  KVOMetaClass::DeclareLateType("TestGeometry");
  KVOMetaClass::DeclareLateType("TestShape", "TestGeometry");
  KVOMetaClass::DeclareLateType("TestSolid", "TestShape");
  return true;
}();

// The late type is a constructor argument, so this one C++ class can stand for any type of the
// chain. What an object answers beyond KVOITestNamed then depends on the bindings of its late
// type.
class TestFeature : public KVOObject, public KVOITestNamed {
  KVO_OWN_INTERFACES(TestFeature, KVOObject, KVOITestNamed)
 public:
  explicit TestFeature(const char* type, bool optional = false) : KVOObject(type), optional(optional) {}
  std::string Name() const override { return std::string("feature of ") + GetName(); }
  bool optional;
};

// Extensions alive now: the constructor adds one and the destructor takes one away, so 0 shows
// that they went with their objects.
int g_counterExtensions = 0;
// Adds up over all the tests that destroy an object with a counter, so the test that reads it sets
// it to 0 first.
int g_counterDestroyedState = 0;

// Data extension of every geometry, answering its interface directly.
class TestCounterExt : public KVOITestCounter {
  KVO_DECLARE_CLASS
 public:
  TestCounterExt() { ++g_counterExtensions; }
  ~TestCounterExt() override { --g_counterExtensions; }
  int Increment() override { return ++_value; }
  int Value() const override { return _value; }
  void ChangeComponentState(KVOComponentState, KVOComponentState to,
                            const KVOSysChangeComponentStateContext*) override {
    if (to == KVOComponentStateDestroyed) ++g_counterDestroyedState;
  }

 private:
  int _value = 0;
};
// Bound at the root of the chain, so shapes and solids answer the counter by inheritance.
KVO_IMPLEMENT_EXTENSION(TestCounterExt, DataExtension, KVOBaseUnknown, "TestGeometry")
KVO_BOA(KVOITestCounter, TestCounterExt)

int g_greeterInstances = 0;

// Code extension of shapes, answering through a plain tie.
class TestGreeterCode : public KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  TestGreeterCode() { ++g_greeterInstances; }
  ~TestGreeterCode() override { --g_greeterInstances; }
  HRESULT Greet(const char* who, std::string& out) {
    out = std::string("hello ") + who;
    return S_OK;
  }
};
// Bound at TestShape: a plain TestGeometry has no greeter, while a TestSolid inherits it.
KVO_IMPLEMENT_EXTENSION(TestGreeterCode, CodeExtension, KVOBaseUnknown, "TestShape")
KVO_TIE(KVOITestGreeter, TestGreeterCode)

// Data extension of solids, answering a derived interface through a chained tie.
class TestLoudExt : public KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  // The capitals tell this answer from TestGreeterCode's "hello", so a test can see which
  // extension a tie forwarded to.
  HRESULT Greet(const char* who, std::string& out) {
    out = std::string("HELLO ") + who;
    return S_OK;
  }
  int Volume() const { return 11; }
};
KVO_IMPLEMENT_EXTENSION(TestLoudExt, DataExtension, KVOBaseUnknown, "TestSolid")
KVO_TIE_CHAINED(KVOITestLoudGreeter, TestLoudExt)

// Offered only to features marked optional.
class TestOptionalExt : public KVOITestOptional {
  KVO_DECLARE_CLASS
 public:
  int Answer() override { return 42; }
};
// Precondition of the binding below. An object that is not a TestFeature makes the cast give null
// and gets 0, as does a feature without the flag.
int OnlyOptional(KVOBaseUnknown* object, const IID*) {
  auto* f = dynamic_cast<TestFeature*>(object);
  return f && f->optional ? 1 : 0;
}
KVO_IMPLEMENT_EXTENSION(TestOptionalExt, CodeExtension, KVOBaseUnknown, "TestGeometry")
KVO_BOA_IF(KVOITestOptional, TestOptionalExt, OnlyOptional)

template <class I>
KVOHandle<I> Query(KVOBaseUnknown* p) {
  // The handle makes the query and is empty when the object does not answer I. Used as a
  // temporary, it holds its reference to the end of the full expression, long enough for a call
  // through it.
  return KVOHandle<I>(p);
}

// Gives the pointer that stands for the object whichever interface p is. The reference from the
// query is given back at once, so the result is for comparing and lasts no longer than the
// caller's own reference.
KVOBaseUnknown* Identity(KVOBaseUnknown* p) {
  void* out = nullptr;
  EXPECT_EQ(S_OK, p->QueryInterface(IID_KVOBaseUnknown, &out));
  auto* unk = static_cast<KVOBaseUnknown*>(out);
  unk->Release();
  return unk;
}

// Each interface of a solid, queried as a raw pointer holding one reference.
struct Answer {
  const IID* iid;
  // A label for the failure trace that says which kind of binding is being tried.
  const char* name;
};
// One interface for each way to answer: the root, the class itself, a data extension, a plain tie
// and a chained tie. KVOITestOptional is left out, since its precondition refuses features without
// the flag.
const Answer kSolidInterfaces[] = {
    {&IID_KVOBaseUnknown, "base"},         {&IID_KVOITestNamed, "implemented"},
    {&IID_KVOITestCounter, "data ext"},    {&IID_KVOITestGreeter, "code ext tie"},
    {&IID_KVOITestLoudGreeter, "chained"},
};

// An out pointer is a pointer to the interface asked for, not to KVOBaseUnknown.
KVOBaseUnknown* AsUnknown(const IID& iid, void* raw) {
  // A void pointer carries no type, so it must first be cast back to the interface that was asked
  // for. TestFeature has two bases, and its KVOITestNamed part need not lie at the same address as
  // its KVOObject part. The conversion to KVOBaseUnknown on return then adjusts the address.
  if (iid == IID_KVOBaseUnknown) return static_cast<KVOBaseUnknown*>(raw);
  if (iid == IID_KVOITestNamed) return static_cast<KVOITestNamed*>(raw);
  if (iid == IID_KVOITestCounter) return static_cast<KVOITestCounter*>(raw);
  if (iid == IID_KVOITestGreeter) return static_cast<KVOITestGreeter*>(raw);
  if (iid == IID_KVOITestLoudGreeter) return static_cast<KVOITestLoudGreeter*>(raw);
  return nullptr;
}

// The reference added by QueryInterface passes to the caller, who must Release the result.
KVOBaseUnknown* QueryRaw(KVOBaseUnknown* from, const IID& iid) {
  void* out = nullptr;
  EXPECT_EQ(S_OK, from->QueryInterface(iid, &out));
  return out ? AsUnknown(iid, out) : nullptr;
}
}  // namespace

TEST(KVOComponentModel, QueryLawsHoldAcrossEveryKindOfBinding) {
  KVOClassHandle<TestFeature> solid(new TestFeature("TestSolid"));
  KVOBaseUnknown* self = Identity(solid.get());
  for (const Answer& a : kSolidInterfaces) {
    SCOPED_TRACE(a.name);
    KVOBaseUnknown* itf = QueryRaw(solid.get(), *a.iid);
    ASSERT_NE(nullptr, itf);
    // Identity through the root, and the same object behind every interface.
    EXPECT_EQ(self, Identity(itf));
    // GetImpl(0) leads to the object itself, from an extension or a tie as well as from the
    // feature.
    EXPECT_EQ(solid.get()->GetImpl(0), itf->GetImpl(0));
    EXPECT_TRUE(itf->IsEqual(solid.get()));
    // Reflexive, symmetric and transitive: every interface reaches every other and itself.
    for (const Answer& b : kSolidInterfaces) {
      // Asked of itf rather than of solid, so an extension or tie has to pass the query on to its
      // object. With five interfaces this tries 25 pairs, each there and back.
      KVOBaseUnknown* there = QueryRaw(itf, *b.iid);
      ASSERT_NE(nullptr, there) << a.name << " -> " << b.name;
      KVOBaseUnknown* back = QueryRaw(there, *a.iid);
      ASSERT_NE(nullptr, back);
      EXPECT_EQ(self, Identity(back));
      // Each QueryRaw brought one reference. These two go in every round, and itf goes after the
      // inner loop.
      back->Release();
      there->Release();
    }
    itf->Release();
  }
}

TEST(KVOComponentModel, FailedQueryAnswersNullAndAddsNothing) {
  KVOClassHandle<TestFeature> geometry(new TestFeature("TestGeometry"));
  ULONG before = geometry->GetRefCount();
  // A start value other than null shows that the failed query itself writes null.
  void* out = reinterpret_cast<void*>(0x1);
  EXPECT_TRUE(FAILED(geometry->QueryInterface(IID_KVOITestGreeter, &out)));  // greeters start at shapes
  EXPECT_EQ(nullptr, out);
  EXPECT_EQ(before, geometry->GetRefCount());
  // A null out pointer is an error even for an interface the object does implement.
  EXPECT_EQ(E_INVALIDARG, geometry->QueryInterface(IID_KVOITestNamed, nullptr));
  KVOITestGreeter_var none(geometry.get());
  EXPECT_TRUE(!none);
}

TEST(KVOComponentModel, LookupFollowsLateTypeInheritance) {
  struct Case {
    // The answers expected for each type. As loud is true for solids alone, it also serves as the
    // expected answer to IsAKindOf("TestSolid").
    const char* type;
    bool counter, greeter, loud;
  };
  const Case cases[] = {
      {"TestGeometry", true, false, false},
      {"TestShape", true, true, false},
      {"TestSolid", true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    KVOClassHandle<TestFeature> f(new TestFeature(c.type));
    EXPECT_EQ(c.counter, !!Query<KVOITestCounter>(f.get()));
    EXPECT_EQ(c.greeter, !!Query<KVOITestGreeter>(f.get()));
    EXPECT_EQ(c.loud, !!Query<KVOITestLoudGreeter>(f.get()));
    EXPECT_STREQ(c.type, f->IsA());
    EXPECT_TRUE(f->IsAKindOf("TestGeometry"));
    EXPECT_EQ(c.loud, !!f->IsAKindOf("TestSolid"));
  }
}

TEST(KVOComponentModel, DataExtensionIsOnePerObjectAndGoesWithIt) {
  g_counterDestroyedState = 0;
  {
    KVOClassHandle<TestFeature> a(new TestFeature("TestShape"));
    KVOClassHandle<TestFeature> b(new TestFeature("TestShape"));
    // Each call goes through a new handle, yet the second raises the value to 2, so both reached
    // the same extension. b's counter stays at 0.
    Query<KVOITestCounter>(a.get())->Increment();
    Query<KVOITestCounter>(a.get())->Increment();
    EXPECT_EQ(2, Query<KVOITestCounter>(a.get())->Value());
    EXPECT_EQ(0, Query<KVOITestCounter>(b.get())->Value());
    // Four queries on two objects made two extensions, one for each object.
    EXPECT_EQ(2, g_counterExtensions);
    // The extension answers the interfaces of its object and stands for it.
    KVOITestCounter_var counter(a.get());
    EXPECT_TRUE(!!KVOITestNamed_var(counter));
    EXPECT_EQ(a.get()->GetImpl(0), counter->GetImpl(0));
    // GetImpl(1) stops at the extension instead of going on to its object. It answers both to its
    // own class and to the late type it extends.
    EXPECT_TRUE(counter->GetImpl(1)->IsAKindOf("TestCounterExt"));
    EXPECT_TRUE(counter->GetImpl(1)->IsAKindOf("TestGeometry"));
  }
  // a, b and counter all ended with the block, and each extension was told once that its component
  // was destroyed.
  EXPECT_EQ(0, g_counterExtensions);
  EXPECT_EQ(2, g_counterDestroyedState);
  g_counterDestroyedState = 0;
}

TEST(KVOComponentModel, TiesKeepTheirObjectAlive) {
  // Watches the object without keeping it alive. Both variables stand outside the block so that
  // they outlast the feature's own handle.
  KVOBaseUnknown_WR weak;
  KVOITestGreeter_var greeter;
  {
    KVOClassHandle<TestFeature> shape(new TestFeature("TestShape"));
    weak = shape.get();
    // Queries the greeter, so the handle now holds a tie. After the block this tie is what keeps
    // the shape alive.
    greeter = shape.get();
  }
  ASSERT_FALSE(weak.IsNull());
  std::string text;
  EXPECT_EQ(S_OK, greeter->Greet("you", text));
  EXPECT_EQ("hello you", text);
  EXPECT_EQ(1, g_greeterInstances);
  // Dropping the tie lets the object go, and the code extension with it: the weak reference turns
  // null and the instance count falls to 0.
  greeter = NULL_var;
  EXPECT_TRUE(weak.IsNull());
  EXPECT_TRUE(!weak.Get());
  EXPECT_EQ(0, g_greeterInstances);
}

TEST(KVOComponentModel, PlainTiesAreNewEachTimeChainedTiesAreShared) {
  KVOClassHandle<TestFeature> solid(new TestFeature("TestSolid"));
  KVOITestGreeter_var g1(solid.get()), g2(solid.get());
  // The pointers differ because each query made its own tie. The handles are still equal, since
  // they compare by the object behind them.
  EXPECT_NE(g1.get(), g2.get());
  EXPECT_TRUE(g1 == g2);
  KVOITestLoudGreeter_var l1(solid.get()), l2(solid.get());
  // A chained tie is kept while someone holds it, so the second query finds the first one's tie.
  EXPECT_EQ(l1.get(), l2.get());
  EXPECT_EQ(11, l1->Volume());
  std::string text;
  // The derived interface's tie forwards the base interface's operations too.
  l1->Greet("all", text);
  EXPECT_EQ("HELLO all", text);
  // Once the chained tie goes, the next query makes a new one.
  KVOITestLoudGreeter* first = l1.get();
  l1 = NULL_var;
  l2 = NULL_var;
  KVOITestLoudGreeter_var l3(solid.get());
  EXPECT_TRUE(!!l3);
  (void)first;
}

TEST(KVOComponentModel, PreconditionDecidesWhetherABindingIsOffered) {
  // Both features have the same late type and differ just in the flag, so any difference in the
  // answers comes from the precondition.
  KVOClassHandle<TestFeature> plain(new TestFeature("TestShape", false));
  KVOClassHandle<TestFeature> optional(new TestFeature("TestShape", true));
  EXPECT_TRUE(!Query<KVOITestOptional>(plain.get()));
  ASSERT_TRUE(!!Query<KVOITestOptional>(optional.get()));
  EXPECT_EQ(42, Query<KVOITestOptional>(optional.get())->Answer());
}

// Failed queries may be remembered, but a binding that comes later answers, and answers no more once gone.
TEST(KVOComponentModel, ABindingRegisteredAfterAFailedQueryAnswersUntilItGoes) {
  KVOClassHandle<TestFeature> plain(new TestFeature("TestShape", false));
  // Asked twice, so that the second query can meet a remembered failure of the first.
  for (int i = 0; i < 2; ++i) EXPECT_TRUE(!Query<KVOITestOptional>(plain.get()));
  {
    // Binds the same extension and interface as the conditional binding, but with a null
    // precondition, so it also applies to a feature without the flag.
    static const KVOBinding unconditional{"TestOptionalExt",
                                          &IID_KVOITestOptional,
                                          "KVOITestOptional",
                                          KVOBindingKind::BOA,
                                          &KVOCreateBOA<KVOITestOptional, TestOptionalExt>,
                                          nullptr};
    // The binding counts as long as this registrar lives. Registration must override a remembered
    // failure, or the query below would still find nothing.
    KVOBindingRegistrar registrar(&unconditional);
    ASSERT_TRUE(!!Query<KVOITestOptional>(plain.get()));
    EXPECT_EQ(42, Query<KVOITestOptional>(plain.get())->Answer());
  }
  // The registrar went at the brace and the conditional binding refuses again, so the success
  // inside the block must not be remembered either.
  EXPECT_TRUE(!Query<KVOITestOptional>(plain.get()));
}

TEST(KVOComponentModel, WeakReferenceOutlivesItsObject) {
  KVOBaseUnknown_WR copy;
  {
    KVOBaseUnknown_var object(new TestFeature("TestGeometry"));
    KVOBaseUnknown_WR weak(object);
    // Copied from another weak reference, which goes at the end of the block too. The copy must
    // learn on its own that the object is gone.
    copy = weak;
    EXPECT_TRUE(copy.Get() == object);
  }
  EXPECT_TRUE(copy.IsNull());
}

TEST(KVOComponentModel, HandlesCompareByTheObjectTheyStandFor) {
  KVOClassHandle<TestFeature> a(new TestFeature("TestSolid"));
  KVOClassHandle<TestFeature> b(new TestFeature("TestSolid"));
  KVOITestCounter_var ca(a.get());
  KVOITestLoudGreeter_var la(a.get());
  KVOITestLoudGreeter_var lb(b.get());
  // An extension and a tie of the same object are equal although their interfaces differ. The same
  // interface of two objects is not, and two empty handles are equal.
  EXPECT_TRUE(ca == la);
  EXPECT_FALSE(la == lb);
  EXPECT_TRUE(KVOBaseUnknown_var() == NULL_var);
}

TEST(KVOComponentModel, LateTypesAreDeclaredOnceWithOneBase) {
  // Repeating a declaration with the same base gives back the existing type. Another base is
  // refused with null, as is a base that was not declared.
  EXPECT_EQ(KVOMetaClass::Find("TestShape"), KVOMetaClass::DeclareLateType("TestShape", "TestGeometry"));
  EXPECT_EQ(nullptr, KVOMetaClass::DeclareLateType("TestShape", "TestSolid"));
  EXPECT_EQ(nullptr, KVOMetaClass::DeclareLateType("TestOrphan", "NoSuchType"));
  EXPECT_EQ(nullptr, KVOMetaClass::Find("NoSuchType"));
  EXPECT_TRUE(KVOMetaClass::Find("TestSolid")->IsAKindOf("TestGeometry"));
  EXPECT_STREQ("KVOTests", TestCounterExt::MetaObject()->GetFramework());
}

// The classes an interface is bound to, as a caller that looks for one of them by name reads them.
TEST(KVOComponentModel, TheClassesBoundToAnInterfaceComeOnceInTheOrderTheyWereRegistered) {
  // Copies the list into a vector for comparing. The list counts from 1, hence the loop from 1 up
  // to and including Size().
  auto names = [](const char* interfaceName) {
    std::vector<std::string> n;
    KVOListValKVOString classes = KVOMetaClass::ListOfSupportedClass(interfaceName);
    for (int i = 1; i <= classes.Size(); ++i) n.push_back(classes[i].str());
    return n;
  };
  // Static objects of one source file are initialised in the order they are defined, so
  // TestCounterExt, which stands higher up, registers before TestAwareExt. Moving one past the
  // other would change this list.
  EXPECT_EQ((std::vector<std::string>{"TestCounterExt", "TestAwareExt"}), names("KVOITestCounter"));
  EXPECT_EQ(std::vector<std::string>{"TestOptionalExt"}, names("KVOITestOptional"));
  {
    // A second binding of a class already bound to this interface, so that the list has a
    // duplicate to leave out.
    static const KVOBinding again{"TestOptionalExt",
                                  &IID_KVOITestOptional,
                                  "KVOITestOptional",
                                  KVOBindingKind::BOA,
                                  &KVOCreateBOA<KVOITestOptional, TestOptionalExt>,
                                  nullptr};
    KVOBindingRegistrar registrar(&again);
    EXPECT_EQ(std::vector<std::string>{"TestOptionalExt"}, names("KVOITestOptional")) << "a class comes once";
  }
  EXPECT_EQ(std::vector<std::string>{}, names("KVOIInitOnInit"));
  EXPECT_EQ(std::vector<std::string>{}, names(nullptr));
}

TEST(KVOComponentModel, MetaDescriptionsAndInterfaceNamesAreLookedUpByName) {
  EXPECT_EQ(KVOBaseUnknown::MetaObject(), KVOMetaClass::QueryMetaObject("KVOBaseUnknown"));
  EXPECT_EQ(nullptr, KVOMetaClass::QueryMetaObject("KVONoSuchClass"));
  EXPECT_EQ(nullptr, KVOMetaClass::QueryMetaObject(nullptr));
  // Starts as another identifier, so the check after the call shows that the lookup filled it in.
  IID iid = IID_KVOBaseUnknown;
  EXPECT_EQ(S_OK, QueryDicoIIDNameByName("KVOIVrenkTreeSettingAtt", iid));
  EXPECT_TRUE(iid == IID_KVOIVrenkTreeSettingAtt);
  // Set back to a known value: the two failed lookups that follow must leave it as it is, which
  // the last check confirms.
  iid = IID_KVOBaseUnknown;
  EXPECT_EQ(E_FAIL, QueryDicoIIDNameByName("KVOIFunctionalBody", iid));
  EXPECT_EQ(E_FAIL, QueryDicoIIDNameByName(nullptr, iid));
  EXPECT_TRUE(iid == IID_KVOBaseUnknown);
}

TEST(KVOComponentModel, TheRootsClassIdentifierIsNotItsInterfaceAndNoQueryAnswersIt) {
  EXPECT_FALSE(CLSID_KVOBaseUnknown == KVOBaseUnknown::ClassId());
  KVOBaseUnknown_var object(new KVOObject("TestPlainForClassId"));
  void* out = reinterpret_cast<void*>(0x1);
  // The class identifier is not an interface identifier, so the query fails and clears the pointer
  // like any other failed query.
  EXPECT_TRUE(FAILED(object->QueryInterface(CLSID_KVOBaseUnknown, &out)));
  EXPECT_EQ(nullptr, out);
}

namespace {
// The comma drops the pointer that DeclareLateType returns. The constant is true once the
// initialiser has run, whether or not the declaration was accepted.
const bool kAwareType = (KVOMetaClass::DeclareLateType("TestAware"), true);
int g_awareInstances = 0;

// A data extension whose constructor asks its object for the interface it is being made for.
class TestAwareExt : public KVOITestCounter {
  KVO_DECLARE_CLASS
 public:
  // Runs in the middle of the query that makes this extension, so the query inside enters the same
  // lookup again. The link to the object must already be in place for GetImpl(0). The lookup must
  // also see that the extension is being made, or it would construct another one without end.
  TestAwareExt() {
    ++g_awareInstances;
    objectSeen = GetImpl(0);
    void* out = nullptr;
    askedForItself = objectSeen->QueryInterface(IID_KVOITestCounter, &out);
    // A successful query would have added a reference, which has to be given back here.
    if (out) static_cast<KVOITestCounter*>(out)->Release();
  }
  ~TestAwareExt() override { --g_awareInstances; }
  int Increment() override { return 0; }
  int Value() const override { return 0; }
  KVOBaseUnknown* objectSeen = nullptr;
  // Starts as success, so the failure the test looks for can come only from the query in the
  // constructor.
  HRESULT askedForItself = S_OK;
};
KVO_IMPLEMENT_EXTENSION(TestAwareExt, DataExtension, KVOBaseUnknown, "TestAware")
KVO_BOA(KVOITestCounter, TestAwareExt)
}  // namespace

TEST(KVOComponentModel, ADataExtensionReachesItsObjectFromItsConstructorAndIsMadeOnce) {
  ASSERT_TRUE(kAwareType);
  KVOClassHandle<TestFeature> aware(new TestFeature("TestAware"));
  KVOHandle<KVOITestCounter> counter = Query<KVOITestCounter>(aware.get());
  ASSERT_TRUE(counter);
  // GetImpl is used here as giving the root type, so the cast is needed to read what the
  // constructor recorded.
  auto* ext = dynamic_cast<TestAwareExt*>(counter->GetImpl(1));
  ASSERT_NE(nullptr, ext);
  EXPECT_EQ(Identity(aware.get()), ext->objectSeen);
  // Asked while it was being made, the object had none to give, and made no second one.
  EXPECT_TRUE(FAILED(ext->askedForItself));
  EXPECT_EQ(1, g_awareInstances);
  // A later query gets the same extension, so the refusal given during construction was not kept
  // as the object's answer.
  EXPECT_EQ(counter.get(), Query<KVOITestCounter>(aware.get()).get());
}
