// The tree at every redraw: the children of a body of N features, and a refresh of every node of a part
// of N features (icon, masks, current mark, collapse), each beside the bare loop that lists the body's
// children and asks each one the interface and type questions the rules ask. Goals: both within 3 times
// their loop, 10,000 features within 12 times 1,000, and a second full refresh no slower than the first.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "KVOGofActivityServices.h"
#include "KVOGraphNode.h"
#include "KVOIBasicTool.h"
#include "KVOIDescendants.h"
#include "KVOIExternalLink.h"
#include "KVOIFeatureStateTest.h"
#include "KVOIIcon.h"
#include "KVOIMechanicalFeature.h"
#include "KVOIMechanicalTool.h"
#include "KVOIMfBRep.h"
#include "KVOINavigateFilter.h"
#include "KVOINavigateObject.h"
#include "KVOIPrtBooleanOperation.h"
#include "KVOIPrtContainer.h"
#include "KVOIPrtPart.h"
#include "KVOIShapeFeatureBody.h"
#include "KVOISketch.h"
#include "KVOIUpdateError.h"
#include "KVOIVisuGraph.h"
#include "KVOKind.h"
#include "KVONavigController.h"
#include "KVOPartBuilder.h"

namespace {
struct Chain {
  explicit Chain(int n) : document(KVOPartBuilder::BuildChain(n)) {
    KVOIPrtContainer_var container(document->FindContainer("KVOPrtCont"));
    part = container->GetPart();
    body = KVOIPrtPart_var(part.get())->GetMainBody();
  }
  ~Chain() { document->Release(); }
  KVODocument* document;
  KVOISpecObject_var part, body;
};

void BM_BodyChildren(benchmark::State& state) {
  Chain c(static_cast<int>(state.range(0)));
  KVOINavigateObject_var navigation(c.body.get());
  for (auto _ : state) {
    std::unique_ptr<KVOListValKVOBaseUnknown_var> children(navigation->GetChildren());
    benchmark::DoNotOptimize(children->Size());
  }
  state.SetComplexityN(state.range(0));
}

// The floor: the body's children listed, each asked the rules' questions, the shown ones kept.
void BM_BodyBareLoop(benchmark::State& state) {
  Chain c(static_cast<int>(state.range(0)));
  KVOIDescendants_var descendants(c.body.get());
  const KVOKind* kinds[] = {&"ConstraintPRT"_kind, &"MechanicalTool"_kind,    &"VisGrp"_kind,
                            &"Bloc"_kind,          &"MFiconsPlug"_kind,       &"KVOMFRGE"_kind,
                            &"KVOMfTTRS"_kind,     &"PositionedMaterial"_kind};
  for (auto _ : state) {
    auto children = std::make_unique<KVOListValKVOBaseUnknown_var>();
    KVOListValKVOISpecObject_var listed;
    descendants->GetDirectChildren("KVOISpecObject", listed);
    for (const KVOISpecObject_var& child : listed) {
      KVOBaseUnknown_var x(child.get());
      int answers = KVOINavigateFilter_var(x.get()).IsNull() + KVOIMfBRep_var(x.get()).IsNull() +
                    KVOISketch_var(x.get()).IsNull();
      if (KVOIFeatureStateTest_var stateTest = x.get()) answers += stateTest->IsTreeVisible() == S_OK;
      const KVOMetaClass* type = x->GetImpl()->GetMetaObject();
      for (const KVOKind* kind : kinds) answers += type->IsAKindOf(*kind);
      if (answers) children->Append(x);
    }
    benchmark::DoNotOptimize(children->Size());
  }
  state.SetComplexityN(state.range(0));
}

std::vector<KVOGraphNode*> NodesOf(const KVONavigController& tree) {
  std::vector<KVOGraphNode*> nodes, stack{tree.GetRootNode()};
  while (!stack.empty()) {
    KVOGraphNode* node = stack.back();
    stack.pop_back();
    if (!node) continue;
    nodes.push_back(node);
    for (int i = node->GetChildCount(); i >= 1; --i)
      stack.push_back(dynamic_cast<KVOGraphNode*>(node->GetChild(i)));
  }
  return nodes;
}

void RefreshAll(KVONavigController& tree, const std::vector<KVOGraphNode*>& nodes) {
  for (KVOGraphNode* node : nodes) tree.Redraw(node, KVORedrawNotification::NodeVisu);
}

// Every node refreshed on a tree just built (first) or refreshed once already (second).
void Refresh(benchmark::State& state, int before) {
  Chain c(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    auto tree = std::make_unique<KVONavigController>(c.part.get());
    const std::vector<KVOGraphNode*> nodes = NodesOf(*tree);
    for (int i = 0; i < before; ++i) RefreshAll(*tree, nodes);
    state.ResumeTiming();
    RefreshAll(*tree, nodes);
    state.PauseTiming();
    tree.reset();
    state.ResumeTiming();
  }
  state.SetComplexityN(state.range(0));
}

void BM_FirstRefresh(benchmark::State& state) {
  Refresh(state, 0);
}
void BM_SecondRefresh(benchmark::State& state) {
  Refresh(state, 1);
}

// Both refreshes of each tree in one iteration, so that they meet the same machine: the time is the
// second's, the counters give both and their ratio.
void BM_SecondAgainstFirstRefresh(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  Chain c(static_cast<int>(state.range(0)));
  Clock::duration first{}, second{};
  for (auto _ : state) {
    auto tree = std::make_unique<KVONavigController>(c.part.get());
    const std::vector<KVOGraphNode*> nodes = NodesOf(*tree);
    const Clock::time_point start = Clock::now();
    RefreshAll(*tree, nodes);
    const Clock::time_point between = Clock::now();
    RefreshAll(*tree, nodes);
    const Clock::time_point end = Clock::now();
    first += between - start;
    second += end - between;
    state.SetIterationTime(std::chrono::duration<double>(end - between).count());
    tree.reset();
  }
  const double firstUs = std::chrono::duration<double, std::micro>(first).count();
  const double secondUs = std::chrono::duration<double, std::micro>(second).count();
  state.counters["first_us"] = benchmark::Counter(firstUs, benchmark::Counter::kAvgIterations);
  state.counters["second_us"] = benchmark::Counter(secondUs, benchmark::Counter::kAvgIterations);
  state.counters["second_per_first"] = firstUs > 0 ? secondUs / firstUs : 0;
  state.SetComplexityN(state.range(0));
}

// The floor of a refresh: each of the body's children asked the questions a node's rules ask.
void BM_RefreshBareLoop(benchmark::State& state) {
  Chain c(static_cast<int>(state.range(0)));
  KVOIDescendants_var descendants(c.body.get());
  for (auto _ : state) {
    KVOListValKVOISpecObject_var listed;
    descendants->GetDirectChildren("KVOISpecObject", listed);
    int answers = 0;
    for (const KVOISpecObject_var& child : listed) {
      KVOBaseUnknown* x = child.get();
      answers += KVOIVisuGraph_var(x).IsNull() + KVOIIcon_var(x).IsNull() +
                 KVOIMechanicalTool_var(x).IsNull() + KVOIMechanicalFeature_var(x).IsNull() +
                 KVOIPrtContainer_var(x).IsNull() + KVOIPrtPart_var(x).IsNull() +
                 KVOIShapeFeatureBody_var(x).IsNull() + KVOIPrtBooleanOperation_var(x).IsNull() +
                 KVOIBasicTool_var(x).IsNull() + KVOIExternalLink_var(x).IsNull() +
                 child->IsUpToDate(nullptr);
      if (KVOIUpdateError_var error = x) answers += error->IsInError();
      int status = 0;
      answers += KVOGofActivityServices::ActivityStatus(x, status) == S_OK;
      answers += x->GetImpl()->IsA()[0];
    }
    benchmark::DoNotOptimize(answers);
  }
  state.SetComplexityN(state.range(0));
}
}  // namespace

BENCHMARK(BM_BodyChildren)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond)->Complexity();
BENCHMARK(BM_BodyBareLoop)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond)->Complexity();
BENCHMARK(BM_FirstRefresh)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond)->Complexity();
BENCHMARK(BM_SecondRefresh)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond)->Complexity();
BENCHMARK(BM_SecondAgainstFirstRefresh)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Complexity();
BENCHMARK(BM_RefreshBareLoop)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond)->Complexity();

// The first and the second refresh do the same work; run one after the other, the later met a machine
// (its load, its heap) the earlier did not. Their repetitions are interleaved at random unless the
// command line says otherwise.
int main(int argc, char** argv) {
  static char interleave[] = "--benchmark_enable_random_interleaving=true";
  std::vector<char*> args(argv, argv + argc);
  args.insert(args.begin() + 1, interleave);
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
