#include "KVOMfUpdateEngine.h"

#include <chrono>
#include <functional>
#include <thread>
#include <unordered_map>
#include <vector>

#include "KVOCallbackManager.h"
#include "KVOGeoBody.h"
#include "KVOGeoContainer.h"
#include "KVOMfErrUpdate.h"
#include "KVOMfModel.h"
#include "KVOMfNotify.h"
#include "KVOMfResultBuilder.h"
#include "KVOSpecContainer.h"
#include "KVOSpecFeature.h"
#include "KVOSpecNewEvents.h"

namespace {
KVOMfUpdateEngine::InterruptCheck g_check = nullptr;
void* g_checkData = nullptr;
int g_computed = 0;

bool Interrupted() {
  return g_check && g_check(g_checkData);
}

std::string NameOf(KVOSpecFeature* f) {
  std::string alias = f->GetAlias().str();
  return alias.empty() ? std::string(f->GetType()) + "#" + std::to_string(f->GetId()) : alias;
}

// A feature's children (the features of a body, the constraints of a sketch, a boolean operation's
// operand), then the features its attributes refer to (not the current feature, which the part only
// designates, and not its own fathers).
std::vector<KVOSpecFeature*> InputsOf(KVOSpecFeature* f) {
  std::vector<KVOSpecFeature*> inputs = f->GetChildren();
  for (const KVOSpecAttribute& a : f->GetAttributes()) {
    if (a.refs.empty() || a.name == "CurrentFeature") continue;
    for (unsigned id : a.refs) {
      KVOSpecFeature* in = f->GetContainer()->Find(id);
      if (in && in != f && !in->IsAncestorOf(f)) inputs.push_back(in);
    }
  }
  return inputs;
}

// Post-order over the inputs without recursion: chains of features are as deep as the part is long.
void Walk(KVOSpecFeature* root, const std::function<bool(KVOSpecFeature*)>& skip,
          const std::function<void(KVOSpecFeature*)>& visit) {
  struct Frame {
    KVOSpecFeature* feature;
    std::vector<KVOSpecFeature*> inputs;
    size_t next;
  };
  std::unordered_map<KVOSpecFeature*, int> state;  // 1 on the stack, 2 done
  std::vector<Frame> stack;
  state[root] = 1;
  stack.push_back({root, InputsOf(root), 0});
  while (!stack.empty()) {
    Frame& top = stack.back();
    if (top.next < top.inputs.size()) {
      KVOSpecFeature* in = top.inputs[top.next++];
      if (skip(in)) continue;
      auto it = state.find(in);
      if (it != state.end()) {
        if (it->second == 1)
          throw new KVOMfErrUpdate(top.feature,
                                   KVOUnicodeString("Update failed on " + NameOf(top.feature) +
                                                    ": its inputs form a cycle through " + NameOf(in)),
                                   false);
        continue;
      }
      state[in] = 1;
      KVOSpecFeature* feature = in;
      stack.push_back({feature, InputsOf(feature), 0});
      continue;
    }
    KVOSpecFeature* done = top.feature;
    stack.pop_back();
    state[done] = 2;
    visit(done);
  }
}

void Dispatch(KVOSpecFeature* f, KVOCallbackEvent event) {
  if (KVOCallbackManager* m = f->GetCallbackManager(false)) m->DispatchCallbacks(event, nullptr);
}

void Compute(KVOSpecFeature* f, unsigned stamp, KVOGeoContainer* geo) {
  KVOClassHandle<KVOSpecFeature> keep(f);
  if (Interrupted())
    throw new KVOMfErrUpdate(f, KVOUnicodeString("Update interrupted before " + NameOf(f)), true);
  Dispatch(f, KVOSpecNewEvents::UpdateStampEvent());
  KVOSpecFeature::UpdateBehaviour& b = f->GetUpdateBehaviour();
  if (b.durationMs > 0) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(b.durationMs);
    while (std::chrono::steady_clock::now() < end) {
      if (b.interruptible && Interrupted())
        throw new KVOMfErrUpdate(f, KVOUnicodeString("Update interrupted in " + NameOf(f)), true);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  if (!b.failure.empty() && f->IsActive()) {
    if (f->GetErrorStatus() != 1) {
      f->SetErrorStatusFlag(1);
      KVOMfNotify::ErrorStatus(f, 1);
    }
    auto* error =
        new KVOMfErrUpdate(f, KVOUnicodeString("Update failed on " + NameOf(f) + ": " + b.failure), false);
    f->SetUpdateErrorObject(error);
    throw error;
  }
  KVOBaseUnknown_var old(f->GetResult());
  KVOBaseUnknown* result = KVOMfResultBuilder::Build(f, geo);
  if (old && old.get() != result) {
    auto* body = dynamic_cast<KVOGeoBody*>(old->GetImpl(0));
    if (body && body->GetCreator() == f->GetId() && geo && geo->Find(body->GetTag())) {
      KVOMfNotify::DestroyedBody(f, body);
      geo->RemoveBody(body->GetTag());
    }
  }
  f->SetResult(result);
  f->SetUpToDate(true, stamp);
  if (f->GetErrorStatus() != 0) {
    f->SetErrorStatusFlag(0);
    f->SetUpdateErrorObject(nullptr);
    KVOMfNotify::ErrorStatus(f, 0);
  }
  ++g_computed;
  KVOMfNotify::Modified(f, KVOQXModifyGeometry);
  Dispatch(f, KVOSpecNewEvents::UpdateEvent());
}
}  // namespace

void KVOMfUpdateEngine::Update(KVOSpecFeature* feature) {
  g_computed = 0;
  if (!feature || !feature->GetContainer() || feature->IsUpToDate()) return;
  unsigned stamp = feature->GetContainer()->NextStamp();
  KVOGeoContainer* geo = KVOMfModel::GeometryOf(feature);
  Walk(
      feature, [](KVOSpecFeature* f) { return f->IsUpToDate() != 0; },
      [&](KVOSpecFeature* f) { Compute(f, stamp, geo); });
}

int KVOMfUpdateEngine::LastComputedCount() {
  return g_computed;
}

void KVOMfUpdateEngine::SetInterruptCheck(InterruptCheck check, void* data) {
  g_check = check;
  g_checkData = data;
}

void KVOMfUpdateEngine::RestoreResults(KVOSpecFeature* root) {
  if (!root || !root->GetContainer()) return;
  KVOGeoContainer* geo = KVOMfModel::GeometryOf(root);
  try {
    Walk(
        root, [](KVOSpecFeature*) { return false; },
        [&](KVOSpecFeature* f) {
          if (f->IsUpToDate() && !f->GetResult()) f->SetResult(KVOMfResultBuilder::Build(f, geo));
        });
  } catch (KVOError* error) {
    // A cycle leaves the rest without results; the next update reports it.
    error->Flush();
  }
}
