// The deletion of a body of n features, then its undo and its redo, in an editor's undo engine: with the
// part document's handlers of its document's events subscribed, and beside it the same steps in a
// document whose handlers are not. Both should grow linearly with the body, the handlers adding a share
// of the work and not a power of it.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "KVOApplication.h"
#include "KVODiaNoEngine.h"
#include "KVODocument.h"
#include "KVOFrmEditor.h"
#include "KVOIDocEvents.h"
#include "KVOInit.h"
#include "KVOPartBuilder.h"
#include "KVOSpecFeature.h"

namespace {
// A part whose second body holds a sketch, a pad and a chain of pockets, n features in all, its document
// initialised as the frame opens one, or not, and an editor on it.
struct Body {
  Body(int n, bool subscribed) {
    KVOPartBuilder builder("KVOPart", true);
    body = builder.Body("Body.2");
    KVOSpecFeature* sketch = builder.Sketch(body, "Sketch.1");
    builder.Pad(body, "Pad.1", sketch);
    for (int i = 3; i <= n; ++i) builder.Pocket(body, ("Pocket." + std::to_string(i)).c_str(), sketch);
    document.Attach(builder.Release());
    KVOBaseUnknown* object = static_cast<KVOIProviders*>(document.get());
    if (subscribed) KVOInit_var(object)->Init(0);
    editor = KVOClassHandle<KVOFrmEditor>(new KVOFrmEditor(object));
  }
  ~Body() { editor->Close(); }
  KVOClassHandle<KVODocument> document;
  KVOClassHandle<KVOFrmEditor> editor;
  KVOSpecFeature* body = nullptr;
};

void DeleteUndoRedo(benchmark::State& state, bool subscribed) {
  KVOApplication application;
  for (auto _ : state) {
    state.PauseTiming();
    auto part = std::make_unique<Body>(static_cast<int>(state.range(0)), subscribed);
    state.ResumeTiming();
    part->body->remove(0);
    part->editor->GetNoEngine()->Undo();
    part->editor->GetNoEngine()->Redo();
    application.RunIdle();
    state.PauseTiming();
    part.reset();
    application.RunIdle();
    state.ResumeTiming();
  }
  state.SetComplexityN(state.range(0));
}

void BM_DeleteUndoRedoWithHandlers(benchmark::State& state) {
  DeleteUndoRedo(state, true);
}

// The baseline: the same steps, the document's handlers not subscribed.
void BM_DeleteUndoRedoWithoutHandlers(benchmark::State& state) {
  DeleteUndoRedo(state, false);
}
}  // namespace

BENCHMARK(BM_DeleteUndoRedoWithHandlers)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_DeleteUndoRedoWithoutHandlers)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

BENCHMARK_MAIN();
