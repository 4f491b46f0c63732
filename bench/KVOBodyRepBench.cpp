// The rep of a body of N solid features with a geometrical set nested in it, built anew as the
// visualisation asks for it: its visible children, the result of its solid features, the nested set
// (rebuilt with it) and the main solid, which is rebuilt too. Beside it, the floor: the modeler's
// listing of the body's visualisation children, which every build starts with. The build should grow
// as the part does: at N = 10,000 within 12 times its time at N = 1,000.
#include <benchmark/benchmark.h>

#include <string>

#include "KVOGofToolForVisu.h"
#include "KVOI3DGeoVisu.h"
#include "KVOISolidToolVisu.h"
#include "KVOMfViewDefs.h"
#include "KVOPartBuilder.h"
#include "KVORep.h"

namespace {
KVOBaseUnknown* Unk(KVOSpecFeature* f) {
  return static_cast<KVOISpecObject*>(f);
}

// A sketch, a pad and N - 2 pockets in the main body, then a set of two points in it; updated, the
// last pocket current.
struct Body {
  KVOPartBuilder b;
  KVOSpecFeature* last = nullptr;
  explicit Body(int n) {
    KVOSpecFeature* body = b.MainBody();
    KVOSpecFeature* sketch = b.Sketch(body, "Sketch.1");
    last = b.Pad(body, "Pad.1", sketch);
    for (int i = 1; i <= n - 2; ++i)
      last = b.Pocket(body, ("Pocket." + std::to_string(i)).c_str(), sketch, 1.0);
    KVOSpecFeature* set = b.Set("Geometrical Set.1", false, body);
    b.Point(set, "Point.1", 0, 0, 0);
    b.Point(set, "Point.2", 1, 0, 0);
    b.SetCurrent(last);
    KVOISpecObject_var(Unk(b.Part()))->Update();
  }
};

void BM_BodyRepBuild(benchmark::State& state) {
  Body body(static_cast<int>(state.range(0)));
  KVOI3DGeoVisu_var visu(Unk(body.b.MainBody()));
  for (auto _ : state) {
    KVOClassHandle<KVORep> bag(visu->BuildRep());
    if (!bag) state.SkipWithError("no rep");
    bag->Destroy();
  }
  KVOBaseUnknown_var mainSolid;
  KVOISolidToolVisu_var(Unk(body.b.MainBody()))->GetMainSolid(mainSolid, KVOUnicodeString(MfDefault3DView));
  if (!mainSolid || !mainSolid->IsEqual(Unk(body.last)))
    state.SkipWithError("the main solid is not the last");
  state.SetComplexityN(state.range(0));
}

void BM_VisuChildrenFloor(benchmark::State& state) {
  Body body(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    KVOListValKVOBaseUnknown_var children;
    KVOGofToolForVisu::GetVisuChildren(Unk(body.b.MainBody()), children, KVOUnicodeString(MfDefault3DView),
                                       0);
    benchmark::DoNotOptimize(children.Size());
  }
  state.SetComplexityN(state.range(0));
}
}  // namespace

BENCHMARK(BM_BodyRepBuild)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_VisuChildrenFloor)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();

BENCHMARK_MAIN();
