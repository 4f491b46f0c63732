// A cut of a tenth of a part's features, every feature's visualisation life armed: the lives shown under
// each cut set are deleted. Beside it, the bare loop that sends the same deletions through the model
// events. Both should grow linearly with the part.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "ImplementationCCP_Mech.h"
#include "KVOApplication.h"
#include "KVODelete.h"
#include "KVOIModelEvents.h"
#include "KVOIWoxVisuLife.h"
#include "KVOIWoxVisuLifeControler.h"
#include "KVOPartBuilder.h"
#include "KVOSpecContainer.h"

namespace {
constexpr int kPerSet = 10;         // a set and its points
constexpr int kSetsPerGroup = 100;  // so that no father holds a large share of the part

// A part of n features in geometrical sets of nine points, themselves in groups of sets, every life armed
// as the representations arm them; one set in ten is to be cut.
struct Sets {
  explicit Sets(int n) {
    KVOSpecFeature* group = nullptr;
    for (int s = 0; s < n / kPerSet; ++s) {
      if (s % kSetsPerGroup == 0) group = builder.Set(("Group." + std::to_string(s)).c_str(), false);
      KVOSpecFeature* set = builder.Set(("Set." + std::to_string(s)).c_str(), false, group);
      if (s % 10 == 0) cut.Append(KVOBaseUnknown_var(static_cast<KVOISpecObject*>(set)));
      for (int p = 1; p < kPerSet; ++p) {
        KVOSpecFeature* point =
            builder.Point(set, ("Point." + std::to_string(s * kPerSet + p)).c_str(), p, s, 0);
        if (s % 10 == 0) deleted.push_back(static_cast<KVOISpecObject*>(point));
      }
      if (s % 10 == 0) deleted.push_back(static_cast<KVOISpecObject*>(set));
    }
    KVOSpecContainer* container = builder.Document()->GetSpecContainerImpl();
    KVOIWoxVisuLifeControler_var(static_cast<KVOIContainer*>(container))->Init();
    for (KVOSpecFeature* f : container->AllFeatures())
      if (KVOIWoxVisuLife_var life = static_cast<KVOISpecObject*>(f)) life->Subscribe(7);
  }
  KVOPartBuilder builder;
  KVOListValKVOBaseUnknown_var cut;
  std::vector<KVOBaseUnknown*> deleted;  // the features the cut deletes, each a life
};

void BM_CutATenth(benchmark::State& state) {
  KVOApplication application;
  for (auto _ : state) {
    state.PauseTiming();
    auto part = std::make_unique<Sets>(static_cast<int>(state.range(0)));
    state.ResumeTiming();
    ImplementationCCP_Mech::Remove(part->cut);
    state.PauseTiming();
    part.reset();
    application.RunIdle();
    state.ResumeTiming();
  }
  state.SetComplexityN(state.range(0));
}

// The floor: one deletion of each feature the cut deletes, through its own model events.
void BM_SendTheDeletions(benchmark::State& state) {
  KVOApplication application;
  for (auto _ : state) {
    state.PauseTiming();
    auto part = std::make_unique<Sets>(static_cast<int>(state.range(0)));
    state.ResumeTiming();
    for (KVOBaseUnknown* f : part->deleted) {
      KVODelete deletion(f);
      if (KVOIModelEvents_var events = f) events->Dispatch(deletion);
    }
    state.PauseTiming();
    part.reset();
    application.RunIdle();
    state.ResumeTiming();
  }
  state.SetComplexityN(state.range(0));
}
}  // namespace

BENCHMARK(BM_CutATenth)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_SendTheDeletions)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK_MAIN();
