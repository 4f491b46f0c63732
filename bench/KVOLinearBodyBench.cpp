// An ordered geometrical set of N features, each working on the one before: what a change of the first
// one's vis properties impacts, and the element that owns the last one's. Beside them, the floor: a bare
// walk down the same main inputs. Each should grow linearly and stay within a few walks.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "KVO3DBagRep.h"
#include "KVOI3DGeoVisu.h"
#include "KVOIInputDescription.h"
#include "KVOMechToolVisu.h"
#include "KVOMfModel.h"
#include "KVOMfViewDefs.h"
#include "KVOPartBuilder.h"
#include "KVOWoxServicesForLinearBody.h"
#include "KVOWoxShapeBodyServices.h"
#include "KVOWoxToolVisuAbstract.h"

namespace {
// The program's envelope of sets, with its body letter.
class KVOBenchSetVisu : public KVOWoxToolVisuAbstract {
  KVO_DECLARE_CLASS
 public:
  KVOBenchSetVisu() : KVOWoxToolVisuAbstract(IID_KVOI3DGeoVisu, MfDefault3DView) {
    auto* letter = new KVOMechToolVisu(this);
    letter->AddRef();  // handed over to the envelope
    SetLetter(letter);
  }
};
KVO_IMPLEMENT_EXTENSION(KVOBenchSetVisu, DataExtension, KVOWoxToolVisuAbstract, "HYXTool")
KVO_TIE(KVOI3DGeoVisu, KVOBenchSetVisu)

KVOBaseUnknown* Unk(KVOSpecFeature* f) {
  return static_cast<KVOISpecObject*>(f);
}

struct Chain {
  KVOPartBuilder b;
  std::vector<KVOSpecFeature*> features;
  explicit Chain(int n) {
    KVOSpecFeature* set = b.Set("OGS.1", true);
    for (int i = 1; i <= n; ++i) {
      KVOSpecFeature* f = b.Add(set, "HYXGeom", ("Surface." + std::to_string(i)).c_str());
      if (!features.empty()) KVOMfModel::SetMainInput(f, features.back());
      features.push_back(f);
    }
    b.SetCurrent(features.back());
    // What the set's representation shows, built by its letter: the last feature, which hides every one
    // before it.
    KVOI3DGeoVisu_var visu(Unk(set));
    auto* letter = static_cast<KVOMechToolVisu*>(KVOImplAs<KVOWoxToolVisuAbstract>(visu.get())->GetLetter());
    KVOClassHandle<KVO3DBagRep> bag(new KVO3DBagRep);
    letter->BuildBodyRep(bag.get());
    bag->Destroy();
  }
};

void BM_ImpactsOfTheFirst(benchmark::State& state) {
  Chain chain(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    KVOBaseUnknown_var owner;
    KVOListValKVOBaseUnknown_var* impacted = nullptr;
    KVOWoxShapeBodyServices::GetImpacts(1, Unk(chain.features.front()), owner, &impacted, MfUnsetView);
    const std::unique_ptr<KVOListValKVOBaseUnknown_var> held(impacted);
    if (!held || held->Size() != state.range(0) - 1) state.SkipWithError("the impacts are not the chain");
  }
  state.SetComplexityN(state.range(0));
}

void BM_SurfacicOwnerOfTheLast(benchmark::State& state) {
  Chain chain(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    KVOBaseUnknown_var owner;
    KVOWoxServicesForLinearBody::GetSurfacicOwnerForVisProperties(Unk(chain.features.back()), owner);
    if (!owner || !owner->IsEqual(Unk(chain.features.front()))) state.SkipWithError("not the first feature");
  }
  state.SetComplexityN(state.range(0));
}

// The floor: from the last feature down its main inputs to the first.
void BM_BareMainInputWalk(benchmark::State& state) {
  Chain chain(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    int steps = 0;
    for (KVOBaseUnknown_var at(Unk(chain.features.back())); at; ++steps) {
      KVOIInputDescription_var description(at.get());
      int type = 0;
      KVOISpecObject_var main;
      if (!description || FAILED(description->GetFeatureType(type)) || type != 1 ||
          FAILED(description->GetMainInput(main)))
        break;
      at = KVOBaseUnknown_var(main.get());
    }
    benchmark::DoNotOptimize(steps);
  }
  state.SetComplexityN(state.range(0));
}
}  // namespace

BENCHMARK(BM_ImpactsOfTheFirst)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_SurfacicOwnerOfTheLast)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_BareMainInputWalk)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

BENCHMARK_MAIN();
