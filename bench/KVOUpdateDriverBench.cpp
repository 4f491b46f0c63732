// The update driver on a chain of N features, each the input of the next, all followed (progress on,
// follow-up display off): marking the feature at the start of the chain marks every feature after it,
// and the driver updates the part again. The baseline is the bare update of the same chain by the
// update engine. Goals: the driver within 3 times the bare update, and 10 times the features within 12
// times the time.
#include <benchmark/benchmark.h>

#include "KVOBenchChain.h"
#include "KVOProgressTaskUI.h"
#include "KVOUpdateUI.h"

namespace {
// Updated once: each run recomputes what marking the first feature marks.
struct Chain : KVOBenchChain {
  explicit Chain(int n) : KVOBenchChain(n) { part->Update(); }
};

void BM_BareUpdateOfTheChain(benchmark::State& state) {
  Chain chain(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    chain.first->MarkOutOfDate();
    state.ResumeTiming();
    chain.part->Update();
  }
  if (!chain.part->IsUpToDate()) state.SkipWithError("the part is not up to date");
  state.SetComplexityN(state.range(0));
}

void BM_UpdateOfTheChainThroughTheDriver(benchmark::State& state) {
  Chain chain(static_cast<int>(state.range(0)));
  int followed = 0;
  for (auto _ : state) {
    state.PauseTiming();
    chain.first->MarkOutOfDate();
    // The progress dialog keeps what it was told for the tests; here that is only memory.
    KVOProgressTaskUI::ClearRecords();
    state.ResumeTiming();
    KVOClassHandle<KVOUpdateUI> driver(new KVOUpdateUI);
    driver->SetAction(KVOUpdateUI::UpdateAction);
    driver->SetProgressArg(1);
    driver->SetUpdateAllArg(0);
    driver->SetUpdateVisuArg(0);
    driver->AddElement(KVOBaseUnknown_var(static_cast<KVOISpecObject*>(chain.part)));
    driver->Run();
    followed = driver->GetFollowedCount();
  }
  if (!chain.part->IsUpToDate()) state.SkipWithError("the part is not up to date");
  if (followed == 0) state.SkipWithError("the chain was not followed");
  state.counters["followed"] = followed;
  state.SetComplexityN(state.range(0));
}
}  // namespace

BENCHMARK(BM_BareUpdateOfTheChain)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_UpdateOfTheChainThroughTheDriver)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

BENCHMARK_MAIN();
