// The specification tree of a part of 10,000 and of 100,000 features, built from the part: the larger
// should take at most 12 times the smaller (the tree grows with the part, not with its square).
#include <benchmark/benchmark.h>

#include "KVODocument.h"
#include "KVOMfModel.h"
#include "KVONavigController.h"
#include "KVOPartBuilder.h"
#include "KVOSpecContainer.h"

namespace {
void BM_BuildTree(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  KVODocument* doc = KVOPartBuilder::BuildChain(n);
  KVOBaseUnknown* part =
      static_cast<KVOISpecObject*>(KVOMfModel::PartOfContainer(doc->GetSpecContainerImpl()));
  for (auto _ : state) {
    auto* tree = new KVONavigController(part);
    tree->AddRef();
    benchmark::DoNotOptimize(tree->CountNodes());
    state.PauseTiming();
    tree->Release();
    state.ResumeTiming();
  }
  doc->Release();
  state.SetComplexityN(n);
}
}  // namespace

BENCHMARK(BM_BuildTree)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

BENCHMARK_MAIN();
