// The cost of reaching a data extension through the interface dictionary, against a direct virtual
// call and against a lookup in a standard hash map, as the number of live objects grows.
#include <benchmark/benchmark.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "KVOInterface.h"
#include "KVOObject.h"

#define KVOIBenchCounter_METHODS(M) M(int, Value, (), (), const)
KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIBenchCounter, KVOBaseUnknown)
KVO_DEFINE_IID(KVOIBenchCounter, "{6F1D2A10-0000-4000-8000-0000000000B1}")

class BenchCounterExt : public KVOIBenchCounter {
  KVO_DECLARE_CLASS
 public:
  int Value() const override { return 1; }
};
KVO_IMPLEMENT_EXTENSION(BenchCounterExt, DataExtension, KVOBaseUnknown, "BenchWidget")
KVO_BOA(KVOIBenchCounter, BenchCounterExt)

namespace {
struct Direct {
  explicit Direct(int v) : value(v) {}
  virtual ~Direct() = default;
  virtual int Value() const { return value; }
  int value;
};

// Objects are visited in a scattered order, so that no access pattern favours one of the three.
std::vector<std::size_t> Order(std::size_t n) {
  std::vector<std::size_t> order(n);
  for (std::size_t i = 0; i < n; ++i) order[i] = (i * 7919) % n;
  return order;
}

std::vector<KVOBaseUnknown_var> MakeObjects(int n) {
  KVOMetaClass::DeclareLateType("BenchWidget");
  std::vector<KVOBaseUnknown_var> objects;
  for (int i = 0; i < n; ++i) {
    objects.emplace_back(new KVOObject("BenchWidget"));
    KVOIBenchCounter_var warm(objects.back());  // the extension exists before timing
  }
  return objects;
}

void BM_DictionaryQuery(benchmark::State& state) {
  auto objects = MakeObjects(static_cast<int>(state.range(0)));
  auto order = Order(objects.size());
  std::size_t i = 0;
  for (auto _ : state) {
    void* out = nullptr;
    objects[order[i]]->QueryInterface(IID_KVOIBenchCounter, &out);
    auto* counter = static_cast<KVOIBenchCounter*>(out);
    benchmark::DoNotOptimize(counter->Value());
    counter->Release();
    if (++i == order.size()) i = 0;
  }
}

void BM_VirtualCall(benchmark::State& state) {
  std::vector<std::unique_ptr<Direct>> objects;
  for (int64_t k = 0; k < state.range(0); ++k) objects.push_back(std::make_unique<Direct>(int(k)));
  auto order = Order(objects.size());
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(objects[order[i]]->Value());
    if (++i == order.size()) i = 0;
  }
}

// What the dictionary saves its callers from writing: a map from each object to its extension.
void BM_HashMapLookup(benchmark::State& state) {
  auto objects = MakeObjects(static_cast<int>(state.range(0)));
  std::unordered_map<const KVOBaseUnknown*, KVOIBenchCounter*> map;
  for (auto& o : objects) {
    KVOIBenchCounter_var counter(o);
    map.emplace(o.get(), counter.get());
  }
  auto order = Order(objects.size());
  std::size_t i = 0;
  for (auto _ : state) {
    const KVOBaseUnknown* key = objects[order[i]].get();
    benchmark::DoNotOptimize(key);
    benchmark::DoNotOptimize(map.find(key)->second->Value());
    if (++i == order.size()) i = 0;
  }
}
}  // namespace

BENCHMARK(BM_DictionaryQuery)->Arg(10)->Arg(1000)->Arg(100000);
BENCHMARK(BM_VirtualCall)->Arg(10)->Arg(1000)->Arg(100000);
BENCHMARK(BM_HashMapLookup)->Arg(10)->Arg(1000)->Arg(100000);
BENCHMARK_MAIN();
