// Is3DVisible of every element of a part of N points in geometrical sets of a few dozen, nested three
// deep, beside the bare climb of the same visualisation parents. Each should grow linearly, and the
// visibility should stay within a few times the climb.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "KVOIMechanicalVisu.h"
#include "KVOMfViewDefs.h"
#include "KVOPartBuilder.h"
#include "KVOWoxVisuTree.h"

namespace {
constexpr int kPerSet = 30;
constexpr int kSetsPerSet = 3;

// The points go into the innermost sets; every set and point is an element asked.
struct SetPart {
  explicit SetPart(int n) {
    int made = 0, inner = 0;
    while (made < n) {
      KVOSpecFeature* outer = b.Set(("GS." + std::to_string(inner)).c_str(), false);
      Keep(outer);
      for (int j = 0; j < kSetsPerSet && made < n; ++j) {
        KVOSpecFeature* middle = b.Set("GS.Middle", false, outer);
        Keep(middle);
        for (int k = 0; k < kSetsPerSet && made < n; ++k, ++inner) {
          KVOSpecFeature* set = b.Set("GS.Inner", false, middle);
          Keep(set);
          for (int p = 0; p < kPerSet && made < n; ++p, ++made) Keep(b.Point(set, "Point", p, k, j));
        }
      }
    }
  }
  void Keep(KVOSpecFeature* f) {
    elements.push_back(static_cast<KVOISpecObject*>(f));
    visus.emplace_back(elements.back());
  }
  KVOPartBuilder b;
  std::vector<KVOBaseUnknown*> elements;
  std::vector<KVOIMechanicalVisu_var> visus;
};

int AskAll(const SetPart& part) {
  int visible = 0;
  for (const KVOIMechanicalVisu_var& visu : part.visus) visible += visu->Is3DVisible() == S_OK;
  return visible;
}

void BM_Is3DVisible(benchmark::State& state) {
  SetPart part(static_cast<int>(state.range(0)));
  AskAll(part);  // the extensions an element keeps are made on its first question, once in its life
  for (auto _ : state)
    if (AskAll(part) != static_cast<int>(part.visus.size())) state.SkipWithError("an element is not visible");
  state.SetComplexityN(state.range(0));
  state.counters["elements"] = static_cast<double>(part.elements.size());
}

// The floor: the same climbs, with no show read at any step.
long ClimbAll(const SetPart& part) {
  long steps = 0;
  for (KVOBaseUnknown* element : part.elements) {
    KVOBaseUnknown_var x(element);
    for (;;) {
      KVOISpecObject* parent = nullptr;
      if (FAILED(KVOWoxVisuTree::GetVisuParent(x, parent, MfUnsetView))) break;
      KVOISpecObject_var held;
      held.Attach(parent);  // handed over with one reference
      ++steps;
      x = KVOBaseUnknown_var(held.get());
      if (held->IsSubTypeOf("MechanicalPart")) break;
    }
  }
  return steps;
}

void BM_BareClimb(benchmark::State& state) {
  SetPart part(static_cast<int>(state.range(0)));
  ClimbAll(part);
  for (auto _ : state) benchmark::DoNotOptimize(ClimbAll(part));
  state.SetComplexityN(state.range(0));
  state.counters["elements"] = static_cast<double>(part.elements.size());
}

BENCHMARK(BM_Is3DVisible)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_BareClimb)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
}  // namespace

BENCHMARK_MAIN();
