// The part's children in the specification tree, computed at every expansion and redraw of its node, for
// a part of N direct children (planes, bodies, geometrical sets, parameters, relation sets) with every
// display setting on, beside the bare loop that lists the same children and asks each one the interface
// and type questions the part's rules ask. The children should stay within 3 times the loop, and 10,000
// children within 12 times 1,000.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "KVOIDescendants.h"
#include "KVOIFeatureStateTest.h"
#include "KVOIMechanicalVisu.h"
#include "KVOIMfBRep.h"
#include "KVOINavigateFilter.h"
#include "KVOINavigateObject.h"
#include "KVOKind.h"
#include "KVOPartBuilder.h"
#include "KVOPlane.h"
#include "KVOZukPartInfrastructureSettingCtrl.h"

namespace {
const char* const kTreeSettings[] = {"ConstraintsNodeInTree", "ParametersNodeInTree", "RelationsNodeInTree",
                                     "ExternalReferencesNodeInTree"};

struct WidePart {
  explicit WidePart(int n) {
    b.ReferencePlanes();
    for (int i = static_cast<int>(b.Part()->GetChildren().size()); i < n; ++i) {
      const std::string alias = "Child." + std::to_string(i);
      switch (i % 5) {
        case 0:
          b.Plane(b.Part(), alias.c_str(), i);
          break;
        case 1:
          b.Body(alias.c_str());
          break;
        case 2:
          b.Set(alias.c_str(), false);
          break;
        case 3:
          b.Parameter(alias.c_str(), i);
          break;
        case 4:
          b.Add(b.Part(), "RelationSet", alias.c_str());
          break;
      }
    }
    for (const char* setting : kTreeSettings)
      KVOZukPartInfrastructureSettingCtrl::Instance()->WriteSetting(setting, 1);
    part = static_cast<KVOISpecObject*>(b.Part());
  }
  ~WidePart() { KVOZukPartInfrastructureSettingCtrl::Instance()->ResetSettings(); }
  KVOPartBuilder b;
  KVOINavigateObject_var part;
};

void BM_PartChildren(benchmark::State& state) {
  WidePart p(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    std::unique_ptr<KVOListValKVOBaseUnknown_var> children(p.part->GetChildren());
    benchmark::DoNotOptimize(children->Size());
  }
  state.SetComplexityN(state.range(0));
}

// The floor: the children listed, each asked the rules' questions, the shown ones kept in a new list.
void BM_BareLoop(benchmark::State& state) {
  WidePart p(static_cast<int>(state.range(0)));
  KVOIDescendants_var descendants(p.part.get());
  const KVOKind* kinds[] = {&"AxisSystem"_kind,     &"GeometricalElement3D"_kind, &"ConstraintPRT"_kind,
                            &"RelationSet"_kind,    &"ParameterSet"_kind,         &"Literal"_kind,
                            &"MechanicalTool"_kind, &"HybridBody"_kind,           &"UserFeature"_kind,
                            &"Bloc"_kind,           &"PositionedMaterial"_kind,   &"HYXTool"_kind,
                            &"KVORXNSet"_kind};
  for (auto _ : state) {
    auto children = std::make_unique<KVOListValKVOBaseUnknown_var>();
    KVOListValKVOISpecObject_var listed;
    descendants->GetDirectChildren("KVOISpecObject", listed);
    for (const KVOISpecObject_var& child : listed) {
      KVOBaseUnknown_var x(child.get());
      int answers = KVOINavigateFilter_var(x.get()).IsNull() + KVOHandle<KVOPlane>(x.get()).IsNull() +
                    KVOIMfBRep_var(x.get()).IsNull();
      if (KVOIFeatureStateTest_var state = x.get()) answers += state->IsTreeVisible() == S_OK;
      const KVOMetaClass* type = x->GetImpl()->GetMetaObject();
      for (const KVOKind* kind : kinds) answers += type->IsAKindOf(*kind);
      if (KVOIMechanicalVisu_var visu = x.get()) answers += visu->GetVisuStatus();
      if (answers) children->Append(x);
    }
    benchmark::DoNotOptimize(children->Size());
  }
  state.SetComplexityN(state.range(0));
}
}  // namespace

BENCHMARK(BM_PartChildren)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond)->Complexity();
BENCHMARK(BM_BareLoop)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond)->Complexity();

BENCHMARK_MAIN();
