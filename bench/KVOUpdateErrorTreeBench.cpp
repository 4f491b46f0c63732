// The tree of features an update left in error, filled from E errors met one after the other, each on a
// feature whose two causes failed on the error before it: a chain of diamonds, where every error reaches
// all those before. Beside it, the floors: a bare loop asking each failed feature of the chain, once, what
// the tree asks of it, and the same E errors without causes. Each should grow linearly: ten times the
// errors within twelve times the time.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "KVOGofSetServices.h"
#include "KVOIUpdateError.h"
#include "KVOMfErrUpdate.h"
#include "KVOPartBuilder.h"
#include "KVOUpdateErrorTree.h"

namespace {
KVOBaseUnknown* Unk(KVOSpecFeature* f) {
  return static_cast<KVOISpecObject*>(f);
}

void SetError(KVOSpecFeature* failing, const std::vector<KVOSpecFeature*>& sick) {
  std::vector<KVOBaseUnknown*> causes;
  for (KVOSpecFeature* s : sick) causes.push_back(Unk(s));
  auto* error = new KVOMfErrUpdate(static_cast<KVOISpecObject*>(failing), "failed", "", causes);
  KVOIUpdateError_var(Unk(failing))->SetUpdateError(error);
  error->Flush();  // the feature keeps its own reference
}

// E failed features; with diamonds, error i failed on two features that failed on error i - 1.
struct Errors {
  KVOPartBuilder b;
  std::vector<KVOBaseUnknown_var> added;   // the features of the errors, in the order met
  std::vector<KVOBaseUnknown_var> failed;  // every feature in error
  Errors(int count, bool diamonds) {
    KVOSpecFeature* set = b.Set("Geometry", false);
    KVOSpecFeature* before = nullptr;
    for (int i = 1; i <= count; ++i) {
      const std::string n = std::to_string(i);
      KVOSpecFeature* failing = b.Point(set, ("Error." + n).c_str(), 0, 0, 0);
      std::vector<KVOSpecFeature*> sick;
      if (diamonds && before) {
        for (const char* side : {"Left.", "Right."}) {
          KVOSpecFeature* cause = b.Point(set, (side + n).c_str(), 0, 0, 0);
          SetError(cause, {before});
          sick.push_back(cause);
          failed.emplace_back(Unk(cause));
        }
      }
      SetError(failing, sick);
      added.emplace_back(Unk(failing));
      failed.emplace_back(Unk(failing));
      before = failing;
    }
  }
};

void Fill(benchmark::State& state, bool diamonds) {
  const Errors errors(static_cast<int>(state.range(0)), diamonds);
  for (auto _ : state) {
    KVOUpdateErrorTree tree;
    for (const KVOBaseUnknown_var& feature : errors.added) tree.AddError(feature);
    benchmark::DoNotOptimize(tree.Size());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// What the tree asks of each failed feature of the chain, once each, without the tree: its error, the
// error's causes and whether each cause is a set to open.
void BM_QueriesOfADiamondChain(benchmark::State& state) {
  const Errors errors(static_cast<int>(state.range(0)), true);
  for (auto _ : state) {
    int asked = 0;
    for (const KVOBaseUnknown_var& feature : errors.failed) {
      KVOIUpdateError_var access(feature);
      KVOClassHandle<KVOError> error;
      error.Attach(access->GetUpdateError());  // handed over with one reference
      auto* update = dynamic_cast<KVOMfErrUpdate*>(error.get());
      for (const KVOBaseUnknown_var& sick : update->GetSickFeatures())
        asked += KVOGofSetServices::IsAGSOrAnOGS(sick.get(), 2) == S_OK ? 2 : 1;
    }
    benchmark::DoNotOptimize(asked);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_ErrorTreeOfADiamondChain(benchmark::State& state) {
  Fill(state, true);
}
void BM_ErrorTreeOfErrorsWithoutCauses(benchmark::State& state) {
  Fill(state, false);
}
}  // namespace

BENCHMARK(BM_ErrorTreeOfADiamondChain)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QueriesOfADiamondChain)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ErrorTreeOfErrorsWithoutCauses)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
