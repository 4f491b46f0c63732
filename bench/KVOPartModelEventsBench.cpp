// The part's model events under an update of N features, each reported several times, then delivered at
// idle; beside it the bare cost of cloning and keeping each notification once. Both should grow linearly.
#include <benchmark/benchmark.h>

#include <vector>

#include "KVOApplication.h"
#include "KVODocument.h"
#include "KVOIModelEvents.h"
#include "KVOMfModel.h"
#include "KVOModify.h"
#include "KVOPartBuilder.h"
#include "KVOSpecContainer.h"
#include "KVOWoxModifyGeom.h"
#include "KVOWoxModifySolid.h"

namespace {
struct Chain {
  explicit Chain(int n) : document(KVOPartBuilder::BuildChain(n)) {
    KVOSpecContainer* container = document->GetSpecContainerImpl();
    part = KVOMfModel::PartOfContainer(container);
    for (KVOSpecFeature* f : container->AllFeatures()) features.push_back(static_cast<KVOISpecObject*>(f));
  }
  ~Chain() { document->Release(); }
  KVODocument* document;
  KVOSpecFeature* part;
  std::vector<KVOBaseUnknown*> features;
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

void BM_UpdateThenIdle(benchmark::State& state) {
  KVOApplication application;  // buffering needs the idle pump
  Chain chain(static_cast<int>(state.range(0)));
  KVOIModelEvents_var events(static_cast<KVOISpecObject*>(chain.part));
  if (!events) {
    state.SkipWithError("the part has no model events");
    return;
  }
  for (auto _ : state) {
    for (KVOBaseUnknown* f : chain.features) Report(events, f);
    application.RunIdle();
  }
  state.SetComplexityN(state.range(0));
  state.counters["features"] = static_cast<double>(chain.features.size());
}

// The floor: the same notifications, each cloned and kept once, then released.
void BM_CloneAndKeepOnce(benchmark::State& state) {
  Chain chain(static_cast<int>(state.range(0)));
  std::vector<KVOModelEntityNotification*> kept;
  auto keep = [&kept](const KVOModelEntityNotification& n) {
    KVOModelEntityNotification* clone = n.Clone();
    clone->AddRef();
    kept.push_back(clone);
  };
  for (auto _ : state) {
    kept.reserve(5 * chain.features.size());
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
    for (KVOModelEntityNotification* n : kept) n->Release();
    kept.clear();
  }
  state.SetComplexityN(state.range(0));
}
}  // namespace

BENCHMARK(BM_UpdateThenIdle)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_CloneAndKeepOnce)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK_MAIN();
