// Fast visualisation of a part document from its cached graphic stream: the one-shot states, what is
// mapped onto which feature, and what the reps handed out stay once the stream is gone.
#include <gtest/gtest.h>

#include <cstdlib>

#include "KVO3DBagRep.h"
#include "KVOCallOnExit.h"
#include "KVODocument.h"
#include "KVOEPartDocFastVisu.h"
#include "KVOExtIPVGVisuAccess.h"
#include "KVOExtIVisu.h"
#include "KVOGeoContainer.h"
#include "KVOI3DGeoVisu.h"
#include "KVOIPrdVisuPreInit.h"
#include "KVOIPrtContainer.h"
#include "KVOIQXFastVisualization.h"
#include "KVOMfGetDiezele.h"
#include "KVOPvgHeader.h"
#include "KVOSpecContainer.h"
#include "KVOTestEnvironment.h"
#include "KVOVisBaseEnv.h"
#include "KVOVisuTestModel.h"
#include "KVOWritePvgWithHeader.h"

namespace {
const char* const kCachedType = "KVOTestCachedVisible";

// Geometry whose visualisation keeps whatever rep it is handed.
class KVOTestCachedVisu : public KVOExtIVisu {
  KVO_DECLARE_CLASS
 public:
  KVORep* BuildRep() override { return new KVO3DBagRep; }
};
KVO_IMPLEMENT_EXTENSION(KVOTestCachedVisu, DataExtension, KVOExtIVisu, "KVOTestCachedVisible")
KVO_TIE_CHAINED(KVOI3DGeoVisu, KVOTestCachedVisu)

constexpr int kMappable = 1101050;
constexpr unsigned kMissingTag = 0x7FFFFFF0u;

KVOClassHandle<KVO3DBagRep> Bag(unsigned id, int context = 1) {
  KVOClassHandle<KVO3DBagRep> bag(new KVO3DBagRep);
  bag->SetVAVId(id);
  bag->SetNamingContext(context);
  return bag;
}

// A part with four cached features: the stream's root stands for the part and holds the first
// feature's bag, which holds the second's; the third sits under a rep without a number and the fourth
// under a rep of another naming context, so neither is mapped.
struct CachedPart {
  bool typesKnown = (KVOEnsureTestTypes("KVOFastVisuTest", {{kCachedType, "GSMPoint"}}), true);
  KVOPartBuilder b;
  KVOSpecFeature* first = b.Add(b.MainBody(), kCachedType, "Cached.1");
  KVOSpecFeature* second = b.Add(b.MainBody(), kCachedType, "Cached.2");
  KVOSpecFeature* unnumbered = b.Add(b.MainBody(), kCachedType, "Cached.3");
  KVOSpecFeature* otherContext = b.Add(b.MainBody(), kCachedType, "Cached.4");
  KVOSpecFeature* whole = b.Add(b.MainBody(), kCachedType, "Cached.Whole");
  KVOIQXFastVisualization_var fast{static_cast<KVOIDocRoots*>(b.Document())};
  KVOEPartDocFastVisu* impl = KVOImplAs<KVOEPartDocFastVisu>(fast.get());
  KVOExtIPVGVisuAccess* access = KVOImplAs<KVOExtIPVGVisuAccess>(KVOIPVGVisuAccess_var(Doc()).get());

  KVOBaseUnknown* Doc() { return static_cast<KVOIDocRoots*>(b.Document()); }
  KVOBaseUnknown_var Container() { return KVOBaseUnknown_var(b.Document()->GetSpecContainerImpl()); }
  void Store(int version = kMappable, std::vector<unsigned> tags = {}, unsigned rootId = 0) {
    KVOClassHandle<KVO3DBagRep> root = Bag(rootId ? rootId : b.Part()->GetId());
    KVOClassHandle<KVO3DBagRep> one = Bag(first->GetId()), two = Bag(second->GetId());
    KVOClassHandle<KVO3DBagRep> noNumber = Bag(0), three = Bag(unnumbered->GetId());
    KVOClassHandle<KVO3DBagRep> elsewhere = Bag(otherContext->GetId(), 2);
    one->AddChild(two.get());
    noNumber->AddChild(three.get());
    for (KVORep* r : {one.get(), noNumber.get(), elsewhere.get()}) root->AddChild(r);
    KVOClassHandle<KVOPvgHeader> header(new KVOPvgHeader(version, std::move(tags)));
    std::vector<unsigned char> bytes;
    ASSERT_EQ(S_OK, KVOWritePvgWithHeader(root.get(), *header.get(), bytes));
    ASSERT_EQ(S_OK, access->SetPVGStream(bytes.data(), bytes.size()));
  }
  int Reads() const { return access->GetRequestCount(4) + access->GetRequestCount(16); }
  static KVORep* RepOf(KVOSpecFeature* f) {
    KVOI3DGeoVisu_var visu(Unk(f));
    auto* ext = KVOImplAs<KVOExtIVisu>(visu.get());
    return ext && ext->HasRep() ? visu->GetRep() : nullptr;
  }
  bool Mapped(KVOSpecFeature* f) {
    KVORep* rep = RepOf(f);
    return rep && rep->GetVAVId() == f->GetId();
  }
};

// The fast-open switch for the length of a test.
struct FastOpen {
  explicit FastOpen(bool on) : was(KVOVisBaseEnv::IsFastOpenGA()) { KVOVisBaseEnv::SetFastOpenGA(on); }
  ~FastOpen() { KVOVisBaseEnv::SetFastOpenGA(was); }
  bool was;
};
}  // namespace

TEST(KVOEPartDocFastVisu, TheDocumentAndThePartAnswerForTheCachedStream) {
  CachedPart p;
  ASSERT_TRUE(p.fast);
  ASSERT_NE(nullptr, p.impl);
  ASSERT_NE(nullptr, p.access);
  KVODocument* doc = nullptr;
  ASSERT_EQ(S_OK, KVODocument::Create("KVOShape", &doc));
  KVOCallOnExit release([&] { doc->Release(); });
  EXPECT_TRUE(KVOIQXFastVisualization_var(static_cast<KVOIDocRoots*>(doc)));
}

// Each row runs its calls on a fresh part and reads the states, the result and the stream reads.
TEST(KVOEPartDocFastVisu, LoadAndMapRunsOncePerDocumentUntilReset) {
  enum Step { Map, MapNoContainer, Rep, DoReset };
  struct Case {
    const char* name;
    bool fastOpen;
    int version;
    std::vector<unsigned> tags;
    bool stored;
    std::vector<Step> steps;
    HRESULT last;
    int load, mapping, reads;
    bool mapped;
  };
  const Case cases[] = {
      {"maps once", true, kMappable, {}, true, {Map}, S_OK, 1, 1, 1, true},
      {"a second call reads nothing", true, kMappable, {}, true, {Map, Map}, E_FAIL, 1, 1, 1, true},
      {"an older stream loads but maps nothing",
       true,
       kMappable - 1,
       {},
       true,
       {Map},
       E_FAIL,
       1,
       -1,
       1,
       false},
      {"fast open off loads but maps nothing", false, kMappable, {}, true, {Map}, E_FAIL, 1, -1, 1, false},
      {"a stale cache fails for good",
       true,
       kMappable,
       {kMissingTag},
       true,
       {Map, Map},
       E_FAIL,
       -1,
       0,
       1,
       false},
      {"no stream marks both failed", true, kMappable, {}, false, {Map, Map}, E_FAIL, -1, -1, 0, false},
      {"no container loads, a later call maps",
       true,
       kMappable,
       {},
       true,
       {MapNoContainer, Map},
       S_OK,
       1,
       1,
       2,
       true},
      {"no container only loads", true, kMappable, {}, true, {MapNoContainer}, E_FAIL, 1, 0, 1, false},
      {"the whole rep loads the cache once", true, kMappable, {}, true, {Rep, Map}, S_OK, 1, 1, 2, true},
      {"reset starts over", true, kMappable, {}, true, {Map, DoReset, Map}, S_OK, 1, 1, 2, true},
      {"reset after a failed request", true, kMappable, {}, false, {Map, DoReset}, E_FAIL, 0, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FastOpen fastOpen(c.fastOpen);
    CachedPart p;
    if (c.stored) p.Store(c.version, c.tags);
    HRESULT hr = E_UNEXPECTED;
    for (Step s : c.steps) {
      if (s == Map) hr = p.fast->LoadAndMapCache(p.Container());
      if (s == MapNoContainer) hr = p.fast->LoadAndMapCache(NULL_var);
      if (s == DoReset) p.fast->Reset();
      if (s == Rep) {
        KVORep* rep = nullptr;
        hr = p.fast->GetCachedRep(KVOBaseUnknown_var(p.b.Document()->GetGeometricContainerImpl()), rep);
        KVOClassHandle<KVORep> owned;
        owned.Attach(rep);
      }
    }
    EXPECT_EQ(c.last, hr);
    EXPECT_EQ(c.load, p.impl->GetCacheLoadState());
    EXPECT_EQ(c.mapping, p.impl->GetMappingState());
    EXPECT_EQ(c.reads, p.Reads());
    EXPECT_EQ(c.mapped, p.Mapped(p.first));
    EXPECT_EQ(0, p.access->GetOutstandingBuffers());
  }
}

TEST(KVOEPartDocFastVisu, RepsWithoutANumberOrOfAnotherContextAreSkippedWithTheirSubtrees) {
  FastOpen fastOpen(true);
  CachedPart p;
  // A root numbered as no feature is: nothing takes it.
  p.Store(kMappable, {}, p.whole->GetId() + 1000);
  ASSERT_EQ(S_OK, p.fast->LoadAndMapCache(p.Container()));
  EXPECT_TRUE(p.Mapped(p.first));
  EXPECT_TRUE(p.Mapped(p.second));
  EXPECT_FALSE(p.Mapped(p.unnumbered));
  EXPECT_FALSE(p.Mapped(p.otherContext));
  // The tree the features were handed stays whole and alive once the stream is gone: the second
  // feature's rep still sits in the first's.
  KVORep* one = CachedPart::RepOf(p.first);
  KVORep* two = CachedPart::RepOf(p.second);
  ASSERT_TRUE(one && two);
  EXPECT_FALSE(one->IsDead());
  EXPECT_EQ(one, two->GetRepParents(0));
  // The root, which no visualisation of the part took, went with the stream.
  EXPECT_EQ(0, one->GetNbParents());
}

// The root handed to a visualisation is that visualisation's from then on: reading the stream does not
// destroy it under the features that show it.
TEST(KVOEPartDocFastVisu, AMappedRootStaysAliveWithTheRepsUnderIt) {
  FastOpen fastOpen(true);
  CachedPart p;
  p.Store(kMappable, {}, p.whole->GetId());
  ASSERT_EQ(S_OK, p.fast->LoadAndMapCache(p.Container()));
  KVORep* root = CachedPart::RepOf(p.whole);
  ASSERT_NE(nullptr, root);
  EXPECT_FALSE(root->IsDead());
  EXPECT_EQ(3, root->GetChildren()->Size());
  EXPECT_EQ(root, CachedPart::RepOf(p.first)->GetRepParents(0));
}

TEST(KVOEPartDocFastVisu, ARootWithoutANumberMapsNothing) {
  FastOpen fastOpen(true);
  for (int context : {1, 2}) {
    SCOPED_TRACE(context);
    CachedPart p;
    KVOClassHandle<KVO3DBagRep> root = Bag(context == 1 ? 0 : p.b.Part()->GetId(), context);
    KVOClassHandle<KVO3DBagRep> one = Bag(p.first->GetId());
    root->AddChild(one.get());
    EXPECT_EQ(E_FAIL, KVOEPartDocFastVisu::MapRepToFeature(root.get(), p.Container()));
    EXPECT_FALSE(p.Mapped(p.first));
  }
  EXPECT_EQ(E_FAIL, KVOEPartDocFastVisu::MapRepToFeature(nullptr, nullptr));
}

TEST(KVOEPartDocFastVisu, HeldRepsGoWithResetTheNextReadOrTheDocument) {
  FastOpen fastOpen(true);
  KVOClassHandle<KVO3DBagRep> kept = Bag(5);
  {
    CachedPart p;
    p.fast->AddRep(nullptr);
    EXPECT_EQ(nullptr, p.impl->GetHeldReps());
    p.fast->AddRep(kept.get());
    ASSERT_NE(nullptr, p.impl->GetHeldReps());
    EXPECT_EQ(1, kept->GetNbParents());
    p.fast->Reset();
    EXPECT_EQ(nullptr, p.impl->GetHeldReps());
    EXPECT_EQ(0, kept->GetNbParents());
    EXPECT_FALSE(kept->IsDead());  // let go, not destroyed

    p.fast->AddRep(kept.get());
    p.Store();
    EXPECT_EQ(S_OK, p.fast->LoadAndMapCache(p.Container()));
    EXPECT_EQ(nullptr, p.impl->GetHeldReps());
    EXPECT_EQ(0, kept->GetNbParents());
    p.fast->AddRep(kept.get());
  }
  // The document went with its held reps.
  EXPECT_EQ(0, kept->GetNbParents());
  EXPECT_FALSE(kept->IsDead());
}

TEST(KVOEPartDocFastVisu, TheWholeRepIsTheCallersAndFailsWithoutAStream) {
  CachedPart p;
  KVORep* rep = reinterpret_cast<KVORep*>(1);
  EXPECT_EQ(E_FAIL, p.fast->GetCachedRep(NULL_var, rep));
  EXPECT_EQ(nullptr, rep);
  EXPECT_EQ(-1, p.impl->GetMappingState());
  p.fast->Reset();

  p.Store(kMappable, {kMissingTag});
  ASSERT_EQ(S_OK, p.fast->GetCachedRep(NULL_var, rep));  // no factory: nothing loaded
  KVOClassHandle<KVORep> owned;
  owned.Attach(rep);
  EXPECT_EQ(p.b.Part()->GetId(), rep->GetVAVId());
  EXPECT_EQ(0, p.impl->GetCacheLoadState());
  KVORep* again = nullptr;
  ASSERT_EQ(S_OK,
            p.fast->GetCachedRep(KVOBaseUnknown_var(p.b.Document()->GetGeometricContainerImpl()), again));
  owned.Attach(again);
  EXPECT_EQ(-1, p.impl->GetCacheLoadState());  // the cache names geometry the part no longer has
}

TEST(KVOEPartDocFastVisu, TheNoLoadSwitchTouchesNeitherTheStreamNorTheStates) {
  KVOExpectInFreshProcess([]() -> std::string {
    setenv("NO_LOAD_PVG", "0", 1);
    FastOpen fastOpen(true);
    CachedPart p;
    p.Store();
    if (p.fast->LoadAndMapCache(p.Container()) != E_FAIL) return "the cached stream was mapped";
    if (p.Reads() != 0) return "the stream was read";
    if (p.impl->GetCacheLoadState() != 0 || p.impl->GetMappingState() != 0) return "the states changed";
    return "";
  });
}

TEST(KVOPrtShapePreInit, ThePartIsShownFromItsCachedStreamOnce) {
  FastOpen fastOpen(true);
  CachedPart p;
  p.Store();
  KVOIPrdVisuPreInit_var preInit(Unk(p.b.Part()));
  ASSERT_TRUE(preInit);
  EXPECT_EQ(1, preInit->PreInit(0));
  EXPECT_TRUE(p.Mapped(p.first));
  EXPECT_EQ(1, preInit->PreInit(0));
  EXPECT_EQ(1, p.Reads());

  CachedPart unmappable;
  unmappable.Store(kMappable - 1);
  EXPECT_EQ(0, KVOIPrdVisuPreInit_var(Unk(unmappable.b.Part()))->PreInit(0));
}
