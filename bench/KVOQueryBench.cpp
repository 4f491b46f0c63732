// The cost of reaching a data extension through the interface dictionary, against a direct virtual
// call and against a lookup in a standard hash map, as the number of live objects (each bound to its
// extension) grows: the answer the object keeps, and the answer it cannot keep, which every query asks
// of the dictionary again.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <unordered_map>
#include <vector>

#include "KVOInterface.h"
#include "KVOKind.h"
#include "KVOObject.h"

#define KVOIBenchCounter_METHODS(M) M(int, Value, (), (), const)
KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIBenchCounter, KVOBaseUnknown)
KVO_DEFINE_IID(KVOIBenchCounter, "{6F1D2A10-0000-4000-8000-0000000000B1}")

#define KVOIBenchGuarded_METHODS(M) M(int, Value, (), (), const)
KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIBenchGuarded, KVOBaseUnknown)
KVO_DEFINE_IID(KVOIBenchGuarded, "{2C8E4B57-91D3-4F0A-A6E2-5B7C0D19E4F3}")

class BenchCounterExt : public KVOIBenchCounter, public KVOIBenchGuarded {
  KVO_DECLARE_CLASS
 public:
  int Value() const override { return 1; }
};
KVO_IMPLEMENT_EXTENSION(BenchCounterExt, DataExtension, KVOBaseUnknown, "BenchWidget")
KVO_BOA(KVOIBenchCounter, BenchCounterExt)

namespace {
// A precondition, as most bindings of the feature modeler have one: the object cannot keep an answer
// that the precondition might refuse next time.
int IsWidget(KVOBaseUnknown* object, const IID*) {
  return object->IsAKindOf("BenchWidget"_kind);
}
}  // namespace
KVO_BOA_IF(KVOIBenchGuarded, BenchCounterExt, IsWidget)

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
template <class Interface>
std::unordered_map<const KVOBaseUnknown*, Interface*> MapOf(const std::vector<KVOBaseUnknown_var>& objects) {
  std::unordered_map<const KVOBaseUnknown*, Interface*> map;
  for (auto& o : objects) {
    KVOHandle<Interface> itf(o);
    map.emplace(o.get(), itf.get());  // the extension lives with its object
  }
  return map;
}

void BM_HashMapLookup(benchmark::State& state) {
  auto objects = MakeObjects(static_cast<int>(state.range(0)));
  auto map = MapOf<KVOIBenchCounter>(objects);
  auto order = Order(objects.size());
  std::size_t i = 0;
  for (auto _ : state) {
    const KVOBaseUnknown* key = objects[order[i]].get();
    benchmark::DoNotOptimize(key);
    benchmark::DoNotOptimize(map.find(key)->second->Value());
    if (++i == order.size()) i = 0;
  }
}

constexpr int kRound = 1000;

// Nanoseconds per query of one round of queries over the objects in the scattered order.
template <class Query>
double RoundNs(const std::vector<std::size_t>& order, std::size_t& next, Query query) {
  const auto start = std::chrono::steady_clock::now();
  for (int k = 0; k < kRound; ++k) {
    query(order[next]);
    if (++next == order.size()) next = 0;
  }
  return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() / kRound;
}

// The answer the object cannot keep, each query through the dictionary, timed by rounds that alternate
// with rounds of the same queries made of a hash map that counts references as a query does; the
// ratio of the two is the counter.
void BM_UnkeptQuery(benchmark::State& state) {
  auto objects = MakeObjects(static_cast<int>(state.range(0)));
  auto map = MapOf<KVOIBenchGuarded>(objects);
  auto order = Order(objects.size());
  std::size_t next = 0;
  double dictionaryNs = 0, mapNs = 0;
  for (auto _ : state) {
    const double ns = RoundNs(order, next, [&](std::size_t k) {
      void* out = nullptr;
      objects[k]->QueryInterface(IID_KVOIBenchGuarded, &out);
      auto* guarded = static_cast<KVOIBenchGuarded*>(out);
      benchmark::DoNotOptimize(guarded->Value());
      guarded->Release();
    });
    state.SetIterationTime(ns * kRound * 1e-9);
    dictionaryNs += ns;
    mapNs += RoundNs(order, next, [&](std::size_t k) {
      const KVOBaseUnknown* key = objects[k].get();
      benchmark::DoNotOptimize(key);
      KVOIBenchGuarded* guarded = map.find(key)->second;
      guarded->AddRef();
      benchmark::DoNotOptimize(guarded->Value());
      guarded->Release();
    });
  }
  const double rounds = static_cast<double>(state.iterations());
  state.counters["query_ns"] = dictionaryNs / rounds;
  state.counters["map_ns"] = mapNs / rounds;
  state.counters["vs_map"] = dictionaryNs / mapNs;
}
}  // namespace

BENCHMARK(BM_DictionaryQuery)->Arg(10)->Arg(1000)->Arg(100000);
BENCHMARK(BM_VirtualCall)->Arg(10)->Arg(1000)->Arg(100000);
BENCHMARK(BM_HashMapLookup)->Arg(10)->Arg(1000)->Arg(100000);
// Each iteration is a round of queries through the dictionary; the rounds of the hash map are not timed.
BENCHMARK(BM_UnkeptQuery)->Arg(10)->Arg(1000)->Arg(100000)->UseManualTime();
BENCHMARK_MAIN();
