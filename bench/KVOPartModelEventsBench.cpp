// The part's model events under an update of N features, each reported several times, then delivered at
// idle to the envelopes that show the features; beside it, in the same rounds, the bare cost of cloning
// and keeping each notification once and handing it to the same envelope. Both should grow linearly.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "KVO3DBagRep.h"
#include "KVO3DViewpoint.h"
#include "KVOApplication.h"
#include "KVOBeginTransactionOn.h"
#include "KVODocument.h"
#include "KVOEndTransactionOn.h"
#include "KVOI3DGeoVisu.h"
#include "KVOIModelEvents.h"
#include "KVOMfModel.h"
#include "KVOMfViewDefs.h"
#include "KVOModify.h"
#include "KVOPartBuilder.h"
#include "KVOQXVisu.h"
#include "KVOSpecContainer.h"
#include "KVOVisuIIDRegistry.h"
#include "KVOWoxGeomVisuAbstract.h"
#include "KVOWoxModifyGeom.h"
#include "KVOWoxModifySolid.h"
#include "KVOWoxToolVisuAbstract.h"

namespace {
// Refreshes handed to the envelopes, transaction brackets aside.
long g_handed = 0;

// What the letters of the features do with a refresh here: count it.
class KVOBenchLetter : public KVOQXVisu {
 public:
  explicit KVOBenchLetter(KVOWoxVisu* envelope) : KVOQXVisu(envelope) {}
  KVORep* BuildRep() override { return new KVO3DBagRep(); }
  int ModifyRep(const KVONotification& n) override {
    if (!n.IsAKindOf(KVOBeginTransactionOn::MetaObject()) && !n.IsAKindOf(KVOEndTransactionOn::MetaObject()))
      ++g_handed;
    return 1;
  }
};

// A letter with its reference, for the envelope to take over.
KVOQXVisu* NewLetter(KVOWoxVisu* envelope) {
  auto* letter = new KVOBenchLetter(envelope);
  letter->AddRef();
  return letter;
}
}  // namespace

// The envelopes of bodies and sets, of geometry and sketches, and of the part, as the system names
// them (the part's model events sort bodies and geometry by these names).
class KVOWoxToolVisu : public KVOWoxToolVisuAbstract {
  KVO_DECLARE_CLASS
 public:
  KVOWoxToolVisu() : KVOWoxToolVisuAbstract(IID_KVOI3DGeoVisu, MfUnsetView) { SetLetter(NewLetter(this)); }
};
KVO_IMPLEMENT_EXTENSION(KVOWoxToolVisu, DataExtension, KVOWoxToolVisuAbstract, "MechanicalSet")
KVO_TIE(KVOI3DGeoVisu, KVOWoxToolVisu)

class KVOWoxGeomVisu : public KVOWoxGeomVisuAbstract {
  KVO_DECLARE_CLASS
 public:
  KVOWoxGeomVisu() : KVOWoxGeomVisuAbstract(IID_KVOI3DGeoVisu, MfUnsetView) { SetLetter(NewLetter(this)); }
};
KVO_IMPLEMENT_EXTENSION(KVOWoxGeomVisu, DataExtension, KVOWoxGeomVisuAbstract, "GeometricalElement3D",
                        "Sketch")
KVO_TIE(KVOI3DGeoVisu, KVOWoxGeomVisu)

class KVOBenchPartVisu : public KVOWoxVisu {
  KVO_DECLARE_CLASS
 public:
  KVOBenchPartVisu() : KVOWoxVisu(IID_KVOI3DGeoVisu, MfUnsetView) { SetLetter(NewLetter(this)); }
};
KVO_IMPLEMENT_EXTENSION(KVOBenchPartVisu, DataExtension, KVOWoxVisu, "MechanicalPart")
KVO_TIE(KVOI3DGeoVisu, KVOBenchPartVisu)

namespace {
// A chain part shown in a viewpoint; every feature has its envelope.
struct Chain {
  explicit Chain(int n) : document(KVOPartBuilder::BuildChain(n)) {
    KVOSpecContainer* container = document->GetSpecContainerImpl();
    part = KVOMfModel::PartOfContainer(container);
    for (KVOSpecFeature* f : container->AllFeatures()) features.push_back(static_cast<KVOISpecObject*>(f));
    viewpoint.Attach(static_cast<KVOISpecObject*>(part), IID_KVOI3DGeoVisu);
  }
  ~Chain() {
    viewpoint.DetachAll();
    document->Release();
  }
  KVODocument* document;
  KVOSpecFeature* part;
  std::vector<KVOBaseUnknown*> features;
  KVO3DViewpoint viewpoint;
};

// What an update reports of each feature: its geometry, then a refresh of the whole feature, the
// geometry again and its solids; the part buffers and merges them.
void Report(KVOIModelEvents* events, KVOBaseUnknown* feature) {
  KVOWoxModifyGeom geometry(feature);
  KVOModify modify(feature, IID_KVOBaseUnknown, 1);
  KVOWoxModifySolid solids(feature, KVOWoxChildrenType1);
  events->Dispatch(geometry);
  events->Dispatch(modify);
  events->Dispatch(geometry);
  events->Dispatch(solids);
  events->Dispatch(modify);
}

// The floor: the same notifications, each cloned and kept once, then handed to the envelope of its
// object, found as any caller finds it, and released.
[[gnu::noinline]] void CloneKeepAndHand(const Chain& chain, std::vector<KVOModelEntityNotification*>& kept) {
  kept.reserve(5 * chain.features.size());
  auto keep = [&kept](const KVOModelEntityNotification& n) {
    KVOModelEntityNotification* clone = n.Clone();
    clone->AddRef();
    kept.push_back(clone);
  };
  for (KVOBaseUnknown* f : chain.features) {
    KVOWoxModifyGeom geometry(f);
    KVOModify modify(f, IID_KVOBaseUnknown, 1);
    KVOWoxModifySolid solids(f, KVOWoxChildrenType1);
    keep(geometry);
    keep(modify);
    keep(geometry);
    keep(solids);
    keep(modify);
  }
  for (KVOModelEntityNotification* n : kept) {
    if (KVOIVisu* envelope = KVOVisuIIDRegistry::QueryVisu(n->GetObject(), IID_KVOI3DGeoVisu)) {
      envelope->ModifyRep(*n);
      envelope->Release();  // QueryVisu handed one over
    }
    n->Release();
  }
  kept.clear();
}

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Each iteration is an update's reports and the idle delivery, timed, then the floor's round of the
// same notifications; the ratio of the two is the counter.
void BM_UpdateThenIdle(benchmark::State& state) {
  KVOApplication application;  // buffering needs the idle pump
  Chain chain(static_cast<int>(state.range(0)));
  KVOIModelEvents_var events(static_cast<KVOISpecObject*>(chain.part));
  if (!events) {
    state.SkipWithError("the part has no model events");
    return;
  }
  std::vector<KVOModelEntityNotification*> kept;
  // Each feature's five reports merge into three refreshes, each to be delivered once.
  const long survivors = 3 * static_cast<long>(chain.features.size());
  double idle = 0, floor = 0;
  bool allDelivered = true;
  // The first delivery builds the reps; the rounds measure the deliveries after it.
  for (KVOBaseUnknown* f : chain.features) Report(events, f);
  application.RunIdle();
  for (auto _ : state) {
    g_handed = 0;
    auto start = std::chrono::steady_clock::now();
    for (KVOBaseUnknown* f : chain.features) Report(events, f);
    application.RunIdle();
    const double seconds = Seconds(start);
    state.SetIterationTime(seconds);
    idle += seconds;
    allDelivered = allDelivered && g_handed == survivors;
    start = std::chrono::steady_clock::now();
    CloneKeepAndHand(chain, kept);
    floor += Seconds(start);
  }
  if (!allDelivered) state.SkipWithError("not every refresh that survived the merge was delivered");
  state.SetComplexityN(state.range(0));
  state.counters["features"] = static_cast<double>(chain.features.size());
  state.counters["delivered"] = static_cast<double>(survivors);
  state.counters["floor_ms"] = 1e3 * floor / static_cast<double>(state.iterations());
  state.counters["vs_floor"] = idle / floor;
}
}  // namespace

BENCHMARK(BM_UpdateThenIdle)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Complexity();
BENCHMARK_MAIN();
