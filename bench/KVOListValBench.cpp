// Removing the duplicates of a list of handles, as the services do with a part's bodies, against the
// pairwise comparison of every element with those kept before it.
#include <benchmark/benchmark.h>

#include <vector>

#include "KVOListValKVOBaseUnknown_var.h"

namespace {
// n objects, each listed once more after its first appearance.
struct Listed {
  std::vector<KVOBaseUnknown_var> objects;
  KVOListValKVOBaseUnknown_var list;
  explicit Listed(int n) {
    objects.reserve(n);
    for (int i = 0; i < n; ++i) {
      objects.emplace_back(new KVOBaseUnknown);
      list.Append(objects.back());
      list.Append(objects[i / 2]);
    }
  }
};

void BM_RemoveDuplicates(benchmark::State& state) {
  Listed listed(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    KVOListValKVOBaseUnknown_var list = listed.list;
    benchmark::DoNotOptimize(list.RemoveDuplicates());
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_RemoveDuplicates)->RangeMultiplier(4)->Range(1 << 10, 1 << 16)->Complexity();

// The baseline: each element compared with every element kept so far.
void BM_RemoveDuplicatesPairwise(benchmark::State& state) {
  Listed listed(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    std::vector<KVOBaseUnknown_var> kept;
    for (const KVOBaseUnknown_var& item : listed.list) {
      bool seen = false;
      for (const KVOBaseUnknown_var& k : kept)
        if (k == item) {
          seen = true;
          break;
        }
      if (!seen) kept.push_back(item);
    }
    benchmark::DoNotOptimize(kept.size());
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_RemoveDuplicatesPairwise)->RangeMultiplier(4)->Range(1 << 10, 1 << 14)->Complexity();
}  // namespace

BENCHMARK_MAIN();
