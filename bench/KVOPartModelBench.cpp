// Save, load, build and update of chain parts of 1,000 to 100,000 features. Save and load each run
// their baseline in the same loop, on the same bytes, and show the ratio to it ("x_raw_write",
// "x_json_parse"); load also shows its peak heap and what the model alone holds after it. Every
// operation shows "x10_time", its time over its time at a tenth of the features. Only the operation is
// timed: building, tearing down and the baselines are not.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <utility>

#include "KVODocument.h"
#include "KVODocumentWriter.h"
#include "KVOHeapCount.h"
#include "KVOMfModel.h"
#include "KVOPartBuilder.h"
#include "KVOSpecContainer.h"

namespace {
using Clock = std::chrono::steady_clock;

// Returns fractional seconds, the unit SetIterationTime expects.
double Since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// A file of one benchmark's own, removed when the benchmark ends.
class BenchFile {
 public:
  // The process id, the benchmark's own word and the size go into the name, so runs side by side
  // and different sizes do not write over each other's file.
  BenchFile(const char* what, benchmark::State& state)
      : _path("/tmp/KVOPartModelBench-" + std::to_string(getpid()) + "-" + what + "-" +
              std::to_string(state.range(0)) + ".KVOPart") {}
  ~BenchFile() { std::remove(_path.c_str()); }
  // A copy would remove the file while the other object still used it.
  BenchFile(const BenchFile&) = delete;
  BenchFile& operator=(const BenchFile&) = delete;
  const std::string& Path() const { return _path; }

 private:
  std::string _path;
};

// The least a save must do: write the bytes beside the target, make them durable, rename.
bool RawWrite(const std::string& text, const std::string& path) {
  // Kept in the target's directory, so the rename stays within one file system and replaces the
  // target in one step.
  std::string temp = path + ".raw";
  int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  // A short write counts as a failure; the rest is not retried.
  bool ok = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  // The call stands left of the && here and for close, so both run even after a failed write and
  // the descriptor is given back.
  ok = fsync(fd) == 0 && ok;
  ok = close(fd) == 0 && ok;
  ok = ok && std::rename(temp.c_str(), path.c_str()) == 0;
  if (!ok) std::remove(temp.c_str());
  return ok;
}

// A file that cannot be opened yields an empty string, not an error.
std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Times per iteration of each operation at each size, over the repetitions run so far, so that a size
// can be set against a tenth of it.
void ShowGrowth(benchmark::State& state, const char* operation, double seconds) {
  // Static because the library calls a benchmark function anew for each size and repetition; the
  // totals must outlive those calls.
  static std::map<std::pair<std::string, int64_t>, std::pair<double, int64_t>> times;
  // Without iterations there is no mean, and a stored count of zero would later become a divisor.
  if (state.iterations() == 0) return;
  auto& [total, iterations] = times[{operation, state.range(0)}];
  total += seconds;
  iterations += static_cast<int64_t>(state.iterations());
  // Finds something only if the smaller size has already run: 10,000 looks up 1,000, while 1,000
  // looks up 100 and shows no counter. Means of 50 ms and 5 ms give 10, the mark of linear growth.
  auto tenth = times.find({operation, state.range(0) / 10});
  if (tenth != times.end())
    state.counters["x10_time"] = (total / iterations) / (tenth->second.first / tenth->second.second);
}

// The caller owns the document returned and must Release it.
KVODocument* Chain(benchmark::State& state) {
  return KVOPartBuilder::BuildChain(static_cast<int>(state.range(0)));
}

void BM_Build(benchmark::State& state) {
  double spent = 0;
  for (auto _ : state) {
    Clock::time_point start = Clock::now();
    KVODocument* doc = Chain(state);
    double t = Since(start);
    state.SetIterationTime(t);
    spent += t;
    doc->Release();
  }
  ShowGrowth(state, "build", spent);
}

void BM_RawWrite(benchmark::State& state) {
  KVODocument* doc = Chain(state);
  std::string text = KVODocumentWriter::WriteText(*doc);
  doc->Release();
  BenchFile file("raw", state);
  double spent = 0;
  for (auto _ : state) {
    Clock::time_point start = Clock::now();
    if (!RawWrite(text, file.Path())) state.SkipWithError("the raw write failed");
    double t = Since(start);
    state.SetIterationTime(t);
    spent += t;
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
  ShowGrowth(state, "raw write", spent);
}

void BM_Save(benchmark::State& state) {
  KVODocument* doc = Chain(state);
  std::string text = KVODocumentWriter::WriteText(*doc);
  // Two targets, so that neither write replaces the other's file.
  BenchFile file("save", state), raw("save-raw", state);
  std::string error;
  double spent = 0, baseline = 0;
  for (auto _ : state) {
    Clock::time_point start = Clock::now();
    if (FAILED(doc->Save(file.Path(), error))) state.SkipWithError(error.c_str());
    double t = Since(start);
    state.SetIterationTime(t);
    spent += t;
    // Run right after the save in each pass, so that both meet much the same disk and machine
    // load.
    start = Clock::now();
    if (!RawWrite(text, raw.Path())) state.SkipWithError("the raw write failed");
    baseline += Since(start);
  }
  doc->Release();
  if (baseline > 0) state.counters["x_raw_write"] = spent / baseline;
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
  ShowGrowth(state, "save", spent);
}

void BM_JsonParse(benchmark::State& state) {
  KVODocument* doc = Chain(state);
  std::string text = KVODocumentWriter::WriteText(*doc);
  doc->Release();
  double spent = 0;
  for (auto _ : state) {
    Clock::time_point start = Clock::now();
    nlohmann::json parsed = nlohmann::json::parse(text);
    double t = Since(start);
    state.SetIterationTime(t);
    spent += t;
    // Keeps the compiler from dropping a parse whose result nobody reads.
    benchmark::DoNotOptimize(parsed);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
  ShowGrowth(state, "json parse", spent);
}

void BM_Load(benchmark::State& state) {
  BenchFile file("load", state);
  std::string error;
  {
    // The source document is released before the loop, so it is not in the heap when the loads are
    // measured.
    KVODocument* doc = Chain(state);
    if (FAILED(doc->Save(file.Path(), error))) state.SkipWithError(error.c_str());
    doc->Release();
  }
  // The baseline parses from memory, so reading the file counts in the load's time but not in the
  // parse's.
  std::string text = Slurp(file.Path());
  double spent = 0, baseline = 0;
  size_t peak = 0, held = 0;
  for (auto _ : state) {
    size_t before = KVOHeapCount::Current();
    KVOHeapCount::RestartPeak();
    Clock::time_point start = Clock::now();
    KVODocument* read = nullptr;
    if (FAILED(KVODocument::Open(file.Path(), &read, error))) {
      state.SkipWithError(error.c_str());
      // SkipWithError does not leave a range-based loop by itself, and there is no loaded document
      // to measure or release.
      break;
    }
    double t = Since(start);
    state.SetIterationTime(t);
    spent += t;
    // Both figures are taken while the model is alive and before the baseline parse allocates.
    // With 40 MB before, a peak of 100 and 80 now, the load peaked at 60 and holds 40, so
    // peak_x_model is 1.5. Each pass overwrites them; the last one is reported.
    peak = KVOHeapCount::Peak() - before;
    held = KVOHeapCount::Current() - before;
    read->Release();
    start = Clock::now();
    nlohmann::json parsed = nlohmann::json::parse(text);
    baseline += Since(start);
    benchmark::DoNotOptimize(parsed);
  }
  if (baseline > 0) state.counters["x_json_parse"] = spent / baseline;
  state.counters["peak_bytes"] = static_cast<double>(peak);
  state.counters["model_bytes"] = static_cast<double>(held);
  if (held) state.counters["peak_x_model"] = static_cast<double>(peak) / static_cast<double>(held);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
  ShowGrowth(state, "load", spent);
}

void BM_Update(benchmark::State& state) {
  double spent = 0;
  for (auto _ : state) {
    // Built anew in each pass, because an update leaves the part up to date and a second one would
    // not repeat the work.
    KVODocument* doc = Chain(state);
    // Not released here: the pointer is used only while the document is held.
    KVOSpecFeature* part = KVOMfModel::PartOfContainer(doc->GetSpecContainerImpl());
    Clock::time_point start = Clock::now();
    part->Update();
    double t = Since(start);
    state.SetIterationTime(t);
    spent += t;
    if (!part->IsUpToDate()) state.SkipWithError("the part did not update");
    doc->Release();
  }
  ShowGrowth(state, "update", spent);
}

// The sizes ascend by tens so that ShowGrowth finds the tenth already run. With manual time, every
// benchmark given these settings must call SetIterationTime in each pass.
void Sizes(benchmark::internal::Benchmark* b) {
  b->Arg(1000)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);
}
}  // namespace

BENCHMARK(BM_Build)->Apply(Sizes);
// The raw write and the JSON parse are also registered alone, which gives each baseline an
// x10_time to hold against that of the save or the load.
BENCHMARK(BM_RawWrite)->Apply(Sizes);
BENCHMARK(BM_Save)->Apply(Sizes);
BENCHMARK(BM_JsonParse)->Apply(Sizes);
BENCHMARK(BM_Load)->Apply(Sizes);
BENCHMARK(BM_Update)->Apply(Sizes);

BENCHMARK_MAIN();
