// A body of N features shown in a viewer, its current feature stepped one place back or forward at each
// iteration, and one of its features modified: the refresh the body's letter makes of it, against the
// baseline of a full rebuild of the same rep after the same change. In an ordered geometrical set a step
// should not grow with the set: at N = 10,000 within 3 times its time at N = 1,000, and a refresh of one
// feature should not cost a rebuild. An ordered solid body re-applies attributes to its main solids at
// each step, and a full build walks every child: there, 10 times the features within 12 times the time.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "KVOI3DGeoVisu.h"
#include "KVOIWoxPartModelEventManagement.h"
#include "KVOMechPartModelEvent.h"
#include "KVOMechToolVisu.h"
#include "KVOMfModel.h"
#include "KVOPartBuilder.h"
#include "KVOViewer.h"
#include "KVOWoxModifyInLinearBody.h"
#include "KVOWoxModifySolid.h"
#include "KVOWoxToolVisuAbstract.h"

namespace {
KVOBaseUnknown* Unk(KVOSpecFeature* f) {
  return static_cast<KVOISpecObject*>(f);
}

// The part in a viewer, with one body of N features: an ordered geometrical set of points, every tenth
// a line modifying the point before it, or the main body of a sketch, a pad and pockets. The current
// feature stands in the middle.
struct Shown {
  KVOPartBuilder b;
  KVOSpecFeature* body = nullptr;
  std::vector<KVOSpecFeature*> features;
  KVOViewer viewer{"Bench"};
  int at = 0;
  bool back = true;

  Shown(int n, bool set) {
    if (set) {
      body = b.Set("OGS.1", true);
      for (int i = 1; i <= n; ++i) {
        const std::string alias = "Element." + std::to_string(i);
        KVOSpecFeature* f =
            i % 10 == 0 ? b.Add(body, "GSMLine", alias.c_str()) : b.Point(body, alias.c_str(), i, 0, 0);
        if (i % 10 == 0) KVOMfModel::SetMainInput(f, features.back());
        features.push_back(f);
      }
    } else {
      body = b.MainBody();
      KVOSpecFeature* sketch = b.Sketch(body, "Sketch.1");
      features.push_back(sketch);
      features.push_back(b.Pad(body, "Pad.1", sketch));
      for (int i = 3; i <= n; ++i)
        features.push_back(b.Pocket(body, ("Pocket." + std::to_string(i)).c_str(), sketch, 1.0));
    }
    at = n / 2;
    b.SetCurrent(features[at]);
    KVOISpecObject_var(Unk(b.Part()))->Update();
    viewer.SetRoot(Unk(b.Part()), IID_KVOI3DGeoVisu);
    viewer.GetRootRep();
  }
  // One place back, then forward again, and so on.
  void Step() {
    at += back ? -1 : 1;
    back = !back;
    b.SetCurrent(features[at]);
    KVOIWoxPartModelEventManagement_var(Unk(b.Part()))->FlushPendingEvents();
  }
  KVOMechToolVisu* Letter() {
    KVOI3DGeoVisu_var visu(Unk(body));
    return static_cast<KVOMechToolVisu*>(KVOImplAs<KVOWoxToolVisuAbstract>(visu.get())->GetLetter());
  }
  void Rebuild() {
    KVOI3DGeoVisu_var visu(Unk(body));
    visu->SetRepNotUpToDate();
    visu->GiveRep();
  }
  bool ShowsCurrent() {
    const KVOListValKVOBaseUnknown_var* visible = Letter()->ReadListOfVisibleChildren();
    return visible && visible->Locate(KVOBaseUnknown_var(Unk(features[at]))) > 0;
  }
};

void StepIncrementally(benchmark::State& state, bool set) {
  Shown shown(static_cast<int>(state.range(0)), set);
  for (auto _ : state) shown.Step();
  if (set && !shown.ShowsCurrent()) state.SkipWithError("the current feature is not shown");
  state.SetComplexityN(state.range(0));
}

void StepAndRebuild(benchmark::State& state, bool set) {
  Shown shown(static_cast<int>(state.range(0)), set);
  for (auto _ : state) {
    shown.Step();
    shown.Rebuild();
  }
  if (set && !shown.ShowsCurrent()) state.SkipWithError("the current feature is not shown");
  state.SetComplexityN(state.range(0));
}

void BM_SetStep(benchmark::State& state) {
  StepIncrementally(state, true);
}
void BM_SetStepRebuilt(benchmark::State& state) {
  StepAndRebuild(state, true);
}
void BM_SolidBodyStep(benchmark::State& state) {
  StepIncrementally(state, false);
}
void BM_SolidBodyStepRebuilt(benchmark::State& state) {
  StepAndRebuild(state, false);
}

// One shown feature of the set modified: the refresh of that feature, against the set rebuilt whole.
void ModifyInSet(benchmark::State& state, KVOZukModifyMode mode) {
  Shown shown(static_cast<int>(state.range(0)), true);
  KVOBaseUnknown_var element(Unk(shown.features[shown.at]));
  KVOMechToolVisu* letter = shown.Letter();
  for (auto _ : state) {
    KVOWoxModifyInLinearBody refresh(Unk(shown.body), element, mode, NULL_var, NULL_var);
    letter->ModifyRep(refresh);
  }
  if (!shown.ShowsCurrent()) state.SkipWithError("the modified feature is not shown");
  state.SetComplexityN(state.range(0));
}
void BM_SetModifyOne(benchmark::State& state) {
  ModifyInSet(state, KVOZukSolidGeometry);
}
void BM_SetModifyRebuilt(benchmark::State& state) {
  ModifyInSet(state, KVOZukModified);
}

// A solid of the body modified: its letter rebuilds the body.
void BM_SolidBodyModify(benchmark::State& state) {
  Shown shown(static_cast<int>(state.range(0)), false);
  KVOMechToolVisu* letter = shown.Letter();
  for (auto _ : state) letter->ModifyRep(KVOWoxModifySolid(Unk(shown.body), KVOWoxChildrenType1));
  state.SetComplexityN(state.range(0));
}

void BM_FullBuild(benchmark::State& state) {
  Shown shown(static_cast<int>(state.range(0)), state.range(1) != 0);
  for (auto _ : state) shown.Rebuild();
  state.SetComplexityN(state.range(0));
}
}  // namespace

// The solid body is measured at a tenth of the set's sizes: each step re-applies attributes to all its
// solids, over the cells of their common result.
BENCHMARK(BM_SetStep)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SetStepRebuilt)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SetModifyOne)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SetModifyRebuilt)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SolidBodyStep)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SolidBodyStepRebuilt)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SolidBodyModify)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullBuild)
    ->Args({1000, 1})
    ->Args({10000, 1})
    ->Args({100, 0})
    ->Args({1000, 0})
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
