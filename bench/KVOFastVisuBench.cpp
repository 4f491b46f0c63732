// Loading and mapping the cached graphic stream of a part of N features, beside the bare read of the
// same stream. Both should grow linearly, and the mapping should stay within a few times the read.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "KVO3DBagRep.h"
#include "KVODocument.h"
#include "KVOEPartDocFastVisu.h"
#include "KVOExtIVisu.h"
#include "KVOFeatureCatalog.h"
#include "KVOI3DGeoVisu.h"
#include "KVOIPVGVisuAccess.h"
#include "KVOIQXFastVisualization.h"
#include "KVOPartBuilder.h"
#include "KVOPvgHeader.h"
#include "KVOReadPvgWithHeader.h"
#include "KVOSpecContainer.h"
#include "KVOVisBaseEnv.h"
#include "KVOWritePvgWithHeader.h"

namespace {
constexpr int kPerSet = 100;
const char* const kCachedType = "KVOBenchCachedPoint";

// Geometry whose visualisation takes the rep it is handed.
class KVOBenchCachedVisu : public KVOExtIVisu {
  KVO_DECLARE_CLASS
 public:
  KVORep* BuildRep() override { return new KVO3DBagRep; }
};
KVO_IMPLEMENT_EXTENSION(KVOBenchCachedVisu, DataExtension, KVOExtIVisu, "KVOBenchCachedPoint")
KVO_TIE_CHAINED(KVOI3DGeoVisu, KVOBenchCachedVisu)

void DeclareCachedType() {
  if (KVOFeatureCatalog::IsKnown(kCachedType)) return;
  const auto file =
      std::filesystem::temp_directory_path() / ("KVOFastVisuBench." + std::to_string(getpid()) + ".feat");
  std::ofstream(file) << kCachedType << " : GSMPoint\n";
  std::string error;
  const bool loaded = KVOFeatureCatalog::Load(file.string(), error);
  std::filesystem::remove(file);
  if (!loaded) throw std::runtime_error(error);
}

KVOClassHandle<KVO3DBagRep> Stamped(KVOSpecFeature* f) {
  KVOClassHandle<KVO3DBagRep> bag(new KVO3DBagRep);
  bag->SetVAVId(f->GetId());
  bag->SetNamingContext(1);
  return bag;
}

// N features in sets of a hundred; the stream holds the part's bag, a bag per set and one per feature,
// each stamped with its feature's number, as the part was last shown.
struct CachedPart {
  explicit CachedPart(int n) {
    DeclareCachedType();
    KVOClassHandle<KVO3DBagRep> root = Stamped(b.Part());
    for (int made = 0; made < n;) {
      KVOSpecFeature* set = b.Set("GS", false);
      KVOClassHandle<KVO3DBagRep> setBag = Stamped(set);
      for (int i = 0; i < kPerSet && made < n; ++i, ++made)
        setBag->AddChild(Stamped(b.Add(set, kCachedType, "Point")).get());
      root->AddChild(setBag.get());
    }
    KVOClassHandle<KVOPvgHeader> header(new KVOPvgHeader(1101050, {}));
    if (FAILED(KVOWritePvgWithHeader(root.get(), *header.get(), bytes))) throw std::runtime_error("write");
    KVOIPVGVisuAccess_var(Doc())->SetPVGStream(bytes.data(), bytes.size());
    KVOVisBaseEnv::SetFastOpenGA(true);
  }
  KVOBaseUnknown* Doc() { return static_cast<KVOIDocRoots*>(b.Document()); }
  KVOPartBuilder b;
  std::vector<unsigned char> bytes;
};

void BM_LoadAndMapCache(benchmark::State& state) {
  CachedPart part(static_cast<int>(state.range(0)));
  KVOIQXFastVisualization_var fast(part.Doc());
  KVOBaseUnknown_var container(part.b.Document()->GetSpecContainerImpl());
  for (auto _ : state) {
    fast->Reset();
    if (fast->LoadAndMapCache(container) != S_OK) state.SkipWithError("the stream was not mapped");
  }
  state.SetComplexityN(state.range(0));
  state.counters["bytes"] = static_cast<double>(part.bytes.size());
}

// The floor: reading the same stream into reps, and letting them go.
void BM_BareRead(benchmark::State& state) {
  CachedPart part(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    KVOPvgHeader* header = nullptr;
    KVORep* root = KVOReadPvgWithHeader(part.bytes.data(), part.bytes.size(), &header);
    if (!root) {
      state.SkipWithError("the stream was not read");
      break;
    }
    root->Release();
    header->Release();
  }
  state.SetComplexityN(state.range(0));
  state.counters["bytes"] = static_cast<double>(part.bytes.size());
}

BENCHMARK(BM_LoadAndMapCache)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_BareRead)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
}  // namespace

BENCHMARK_MAIN();
