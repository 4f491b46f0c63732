// Build, save, load and update of parts of 1,000 to 100,000 features; each should grow linearly.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "KVODocument.h"
#include "KVODocumentReader.h"
#include "KVODocumentWriter.h"
#include "KVOMfModel.h"
#include "KVOPartBuilder.h"
#include "KVOSpecContainer.h"

namespace {
std::string TempPath(int n) {
  return "/tmp/KVOPartModelBench-" + std::to_string(n) + ".KVOPart";
}

KVOSpecFeature* PartOf(KVODocument* doc) {
  return KVOMfModel::PartOfContainer(doc->GetSpecContainerImpl());
}

void BM_Build(benchmark::State& state) {
  for (auto _ : state) {
    KVODocument* doc = KVOPartBuilder::BuildChain(static_cast<int>(state.range(0)));
    benchmark::DoNotOptimize(doc);
    doc->Release();
  }
  state.SetComplexityN(state.range(0));
}

void BM_Save(benchmark::State& state) {
  int n = static_cast<int>(state.range(0));
  KVODocument* doc = KVOPartBuilder::BuildChain(n);
  std::string error;
  for (auto _ : state)
    if (FAILED(doc->Save(TempPath(n), error))) state.SkipWithError(error.c_str());
  doc->Release();
  state.SetComplexityN(n);
}

void BM_Load(benchmark::State& state) {
  int n = static_cast<int>(state.range(0));
  KVODocument* doc = KVOPartBuilder::BuildChain(n);
  std::string error;
  doc->Save(TempPath(n), error);
  doc->Release();
  for (auto _ : state) {
    KVODocument* read = nullptr;
    if (FAILED(KVODocument::Open(TempPath(n), &read, error)))
      state.SkipWithError(error.c_str());
    else
      read->Release();
  }
  std::remove(TempPath(n).c_str());
  state.SetComplexityN(n);
}

void BM_Update(benchmark::State& state) {
  int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    KVODocument* doc = KVOPartBuilder::BuildChain(n);
    state.ResumeTiming();
    PartOf(doc)->Update();
    state.PauseTiming();
    doc->Release();
    state.ResumeTiming();
  }
  state.SetComplexityN(n);
}
}  // namespace

BENCHMARK(BM_Build)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_Save)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_Load)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_Update)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

BENCHMARK_MAIN();
