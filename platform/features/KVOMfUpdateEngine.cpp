#include "KVOMfUpdateEngine.h"

#include <algorithm>
#include <functional>
#include <new>
#include <string>
#include <unordered_map>
#include <vector>

#include "KVOBraskOperatorRunTransaction.h"
#include "KVOCallbackManager.h"
#include "KVOGeoBody.h"
#include "KVOGeoContainer.h"
#include "KVOMfErrUpdate.h"
#include "KVOMfModel.h"
#include "KVOMfNotify.h"
#include "KVOMfResultBuilder.h"
#include "KVOSpecContainer.h"
#include "KVOSpecCycleError.h"
#include "KVOSpecFeature.h"
#include "KVOSpecNewEvents.h"

namespace {
int g_computed = 0;

KVOBaseUnknown* ObjectOf(KVOSpecFeature* f) {
  return static_cast<KVOISpecObject*>(f);
}

// Attributes that only designate: the part's current feature, and the links between a feature, its
// extensions and the objects that stand for them in the tree.
bool OnlyDesignates(const std::string& attribute) {
  for (const char* name : {"CurrentFeature", "Extensions", "BaseObject", "Representative", "Represented"})
    if (attribute == name) return true;
  return false;
}

// A feature's children (the features of a body, the constraints of a sketch, a boolean operation's
// operand), then the features its attributes refer to (not those the attributes only designate, and not
// its own fathers).
std::vector<KVOSpecFeature*> InputsOf(KVOSpecFeature* f) {
  std::vector<KVOSpecFeature*> inputs = f->GetChildren();
  for (const KVOSpecAttribute& a : f->GetAttributes()) {
    if (a.refs.empty() || OnlyDesignates(a.name)) continue;
    for (unsigned id : a.refs) {
      KVOSpecFeature* in = f->GetContainer()->Find(id);
      if (in && in != f && !in->IsAncestorOf(f)) inputs.push_back(in);
    }
  }
  return inputs;
}

KVOSpecCycleError* CycleError(const std::vector<KVOSpecFeature*>& cycle, KVOSpecFeature* at) {
  std::string names;
  std::vector<KVOBaseUnknown*> objects;
  for (KVOSpecFeature* f : cycle) {
    names += (names.empty() ? "" : ", ") + f->GetMessageName();
    objects.push_back(ObjectOf(f));
  }
  return new KVOSpecCycleError(KVOUnicodeString("Update failed on " + at->GetMessageName() +
                                                ": its inputs form a cycle through " + names),
                               objects);
}

// Pin: inputs come first, depth first in the order InputsOf gives, so that a part computes its features
// in model order. Post-order without recursion: chains of features are as deep as the part is long.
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
        if (it->second == 1) {
          // The cycle runs from the input met again down the stack to the feature that met it.
          std::vector<KVOSpecFeature*> cycle;
          auto from =
              std::find_if(stack.begin(), stack.end(), [in](const Frame& f) { return f.feature == in; });
          for (auto f = from; f != stack.end(); ++f) cycle.push_back(f->feature);
          throw CycleError(cycle, top.feature);
        }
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

std::vector<KVOBaseUnknown*> Resolve(KVOSpecFeature* f, const std::vector<unsigned>& ids) {
  std::vector<KVOBaseUnknown*> objects;
  for (unsigned id : ids)
    if (KVOSpecFeature* found = f->GetContainer()->Find(id)) objects.push_back(ObjectOf(found));
  return objects;
}

// The bodies the feature made before go with its new result.
void ReplaceResult(KVOSpecFeature* f, const std::vector<KVOBaseUnknown_var>& results, KVOGeoContainer* geo) {
  std::vector<KVOBaseUnknown_var> old{KVOBaseUnknown_var(f->GetResult())};
  const std::vector<KVOBaseUnknown_var>& further = f->GetFurtherResults();
  old.insert(old.end(), further.begin(), further.end());
  for (const KVOBaseUnknown_var& previous : old) {
    if (!previous || std::find(results.begin(), results.end(), previous) != results.end()) continue;
    auto* body = dynamic_cast<KVOGeoBody*>(previous->GetImpl(0));
    if (body && body->GetCreator() == f->GetId() && geo && geo->Find(body->GetTag())) {
      KVOMfNotify::DestroyedBody(f, body);
      geo->RemoveBody(body->GetTag());
    }
  }
  f->SetResults(results);
}

[[noreturn]] void Fail(KVOSpecFeature* f, const KVOSpecFeature::UpdateBehaviour& b) {
  auto* error =
      new KVOMfErrUpdate(f, KVOUnicodeString("Update failed on " + f->GetMessageName() + ": " + b.text),
                         KVOUnicodeString(b.text), Resolve(f, b.features));
  KVOMfUpdateEngine::KeepError(f, error);
  throw error;
}

void Compute(KVOSpecFeature* f, unsigned stamp, KVOGeoContainer* geo) {
  // Pin: an inactive feature is not computed and cannot fail. It counts as up to date for the features
  // that depend on it, which compute on the result it passes on (the previous solid); it sends no
  // events, being not recomputed, and keeps the error of its last compute.
  if (!f->IsActive()) {
    ReplaceResult(f, KVOMfResultBuilder::Build(f, geo), geo);
    f->SetUpToDate(true, stamp);
    return;
  }
  using Outcome = KVOSpecFeature::UpdateBehaviour::Outcome;
  const KVOSpecFeature::UpdateBehaviour b = f->GetUpdateBehaviour();
  switch (b.outcome) {
    case Outcome::Success:
      break;
    case Outcome::Failure:
      // Pin: a failure keeps its error on the feature, which stays out of date, and ends the update.
      Fail(f, b);
    case Outcome::Cycle: {
      std::vector<KVOSpecFeature*> cycle;
      for (unsigned id : b.features)
        if (KVOSpecFeature* found = f->GetContainer()->Find(id)) cycle.push_back(found);
      throw CycleError(cycle, f);
    }
    case Outcome::OtherError:
      throw new KVOError(KVOUnicodeString(b.text));
    case Outcome::OutOfMemory:
      throw std::bad_alloc();
    case Outcome::Long:
      for (int poll = 1; poll <= b.polls; ++poll)
        if (KVOBraskOperatorRunTransaction::CheckInterrupt(geo, poll, b.polls))
          // Pin: an interruption is a plain platform error, not an update error of the feature, which
          // stays out of date without an error: the update driver ends its run on it rather than take the
          // feature for a failed one, deactivate it and go on.
          throw new KVOError(KVOUnicodeString("Update interrupted in " + f->GetMessageName()));
      break;
  }
  ReplaceResult(f, KVOMfResultBuilder::Build(f, geo), geo);
  f->SetUpToDate(true, stamp);
  if (f->GetErrorStatus() != 0) {
    f->SetErrorStatusFlag(0);
    f->SetUpdateErrorObject(nullptr);
    KVOMfNotify::ErrorStatus(f, 0);
  }
  ++g_computed;
  KVOMfNotify::Modified(f, KVOQXModifyGeometry);
  Dispatch(f, KVOSpecNewEvents::UpdateEvent());
  // Pin: the update stamp comes last, once the feature is up to date and its error cleared, so that a
  // subscriber that throws (a stop of the update) leaves it and every feature before it updated.
  Dispatch(f, KVOSpecNewEvents::UpdateStampEvent());
}
}  // namespace

void KVOMfUpdateEngine::KeepError(KVOSpecFeature* feature, KVOError* error) {
  if (feature->GetErrorStatus() != 1) {
    feature->SetErrorStatusFlag(1);
    KVOMfNotify::ErrorStatus(feature, 1);
  }
  feature->SetUpdateErrorObject(error);
}

void KVOMfUpdateEngine::Update(KVOSpecFeature* feature) {
  g_computed = 0;
  if (!feature || !feature->GetContainer() || feature->IsUpToDate()) return;
  unsigned stamp = feature->GetContainer()->NextStamp();
  KVOGeoContainer* geo = KVOMfModel::GeometryOf(feature);
  // The order is taken before anything is computed and held: what a compute calls out to cannot take a
  // feature away under the loop. A feature that left its container meanwhile is not computed.
  std::vector<KVOClassHandle<KVOSpecFeature>> order;
  Walk(
      feature, [](KVOSpecFeature* f) { return f->IsUpToDate() != 0; },
      [&](KVOSpecFeature* f) { order.emplace_back(f); });
  for (const KVOClassHandle<KVOSpecFeature>& f : order)
    if (f->GetContainer() && !f->IsUpToDate()) Compute(f.get(), stamp, geo);
}

int KVOMfUpdateEngine::LastComputedCount() {
  return g_computed;
}

void KVOMfUpdateEngine::RestoreResults(KVOSpecFeature* root) {
  if (!root || !root->GetContainer()) return;
  // Only marked here: each result is built when first asked for (RestoreResult).
  root->GetContainer()->SetResultRestorer(&KVOMfUpdateEngine::RestoreResult);
  try {
    Walk(
        root, [](KVOSpecFeature*) { return false; },
        [](KVOSpecFeature* f) {
          if (f->IsUpToDate() && !f->IsResultToRestore() && !f->GetResult()) f->SetResultToRestore();
        });
  } catch (KVOError* error) {
    // A cycle leaves the rest without results; the next update reports it.
    error->Flush();
  }
}

void KVOMfUpdateEngine::RestoreResult(KVOSpecFeature* feature) {
  KVOGeoContainer* geo = KVOMfModel::GeometryOf(feature);
  auto restore = [geo](KVOSpecFeature* f) {
    if (!f->IsResultToRestore()) return;
    // Unmarked first: what the build asks of the feature finds no result, not a second build.
    f->SetResult(nullptr);
    f->SetResults(KVOMfResultBuilder::Build(f, geo));
  };
  try {
    // Inputs first, as a read restored them, so that no build waits on another.
    Walk(
        feature, [](KVOSpecFeature* f) { return !f->IsResultToRestore(); }, restore);
  } catch (KVOError* error) {
    // An edit since the read made a cycle: the feature has no result until the update reports it.
    error->Flush();
    feature->SetResult(nullptr);
  }
}
