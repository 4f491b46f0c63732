// The update engine on a chain of N features, each the input of the next: marking the feature at the
// start of the chain marks every feature after it, and the update of the part computes them all again. Goal:
// the time at N = 100,000 within 12 times the time at N = 10,000. The baseline is the first update of the
// same part, which computes every feature too.
#include <benchmark/benchmark.h>

#include <memory>

#include "KVOBenchChain.h"

namespace {
using Chain = KVOBenchChain;

void BM_MarkFirstAndUpdatePart(benchmark::State& state) {
  Chain chain(static_cast<int>(state.range(0)));
  chain.part->Update();
  for (auto _ : state) {
    chain.first->MarkOutOfDate();
    chain.part->Update();
  }
  if (!chain.part->IsUpToDate()) state.SkipWithError("the part is not up to date");
  state.SetComplexityN(state.range(0));
}

void BM_FirstUpdateOfThePart(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto chain = std::make_unique<Chain>(static_cast<int>(state.range(0)));
    state.ResumeTiming();
    chain->part->Update();
    state.PauseTiming();
    chain.reset();
    state.ResumeTiming();
  }
  state.SetComplexityN(state.range(0));
}

}  // namespace

BENCHMARK(BM_MarkFirstAndUpdatePart)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_FirstUpdateOfThePart)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

BENCHMARK_MAIN();
