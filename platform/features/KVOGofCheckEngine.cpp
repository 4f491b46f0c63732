/*
 * Walks a part's feature tree and records what is wrong with each feature as invalidities. Check
 * picks the tests from the bits of kinds and runs them through a Checker, whose Add drops the
 * levels that were not asked for. RegisterEvent finds the part behind an object, runs Check on it
 * and keeps the findings as texts in the static _messages, which GetMessages hands over and
 * empties. SetRegisteredEvents has to come first, since RegisterEvent refuses events that are not
 * registered.
 */
#include "KVOGofCheckEngine.h"

#include <bitset>
#include <string>

#include "KVODocument.h"
#include "KVOGofCheckInvalidityConvertToString.h"
#include "KVOGofSimulationCheck.h"
#include "KVOIBasicTool.h"
#include "KVOIMechanicalFeature.h"
#include "KVOIMechanicalTool.h"
#include "KVOIPrtPart.h"
#include "KVOISketch.h"
#include "KVOKind.h"
#include "KVOMfErrUpdate.h"
#include "KVOMfModel.h"
#include "KVOSpecContainer.h"
#include "KVOSpecFeature.h"

namespace {
// Tests for an interface by trying to make a handle of it. Each instance is a plain function, so
// kRequired can hold its address.
template <class I>
bool Answers(KVOBaseUnknown* object) {
  return static_cast<bool>(KVOHandle<I>(object));
}

// What every feature of a kind answers; one that does not lost a binding its kind relies on.
struct Required {
  const KVOKind& kind;
  bool (*answers)(KVOBaseUnknown*);
  const char* name;
};
const Required kRequired[] = {
    {"MechanicalElement"_kind, Answers<KVOIMechanicalFeature>, "KVOIMechanicalFeature"},
    {"MechanicalPart"_kind, Answers<KVOIPrtPart>, "KVOIPrtPart"},
    {"MechanicalSet"_kind, Answers<KVOIBasicTool>, "KVOIBasicTool"},
    {"MechanicalTool"_kind, Answers<KVOIMechanicalTool>, "KVOIMechanicalTool"},
    {"Sketch"_kind, Answers<KVOISketch>, "KVOISketch"},
};

class Checker {
 public:
  Checker(int levels, std::vector<KVOGofCheckInvalidity>& out) : _levels(levels), _out(out) {}

  void DataModel(KVOSpecFeature* f) {
    // Each lost reference is a finding of its own: an attribute with three references, two of them
    // lost, gives two errors.
    for (const KVOSpecAttribute& a : f->GetAttributes())
      for (unsigned id : a.refs)
        if (!f->GetContainer()->Find(id))
          Add(f, KVOGofCheckEngine::DataModel, KVOGofCheckEngine::Error,
              f->GetMessageName() + ": its attribute " + a.name + " refers to a feature that left the model");
    // A kept update error takes the place of the warning below, so a failed feature is not
    // reported twice. With levels at Warning alone, such a feature yields nothing from this test.
    if (auto* error = dynamic_cast<KVOMfErrUpdate*>(f->GetUpdateErrorObject()))
      Add(f, KVOGofCheckEngine::DataModel, KVOGofCheckEngine::Error,
          f->GetMessageName() + ": its last update failed: " + error->GetDiagnostic().str());
    else if (!f->IsUpToDate())
      Add(f, KVOGofCheckEngine::DataModel, KVOGofCheckEngine::Warning,
          f->GetMessageName() + " is not up to date");
  }

  void Interfaces(KVOSpecFeature* f) {
    for (const Required& r : kRequired) {
      // Subtypes count too, so a feature is held to every row whose kind it derives from and can
      // give several findings.
      if (f->IsSubTypeOf(r.kind) && !r.answers(static_cast<KVOISpecObject*>(f)))
        Add(f, KVOGofCheckEngine::Interfaces, KVOGofCheckEngine::Error,
            f->GetMessageName() + " (" + f->GetType() + ") does not answer " + r.name);
    }
  }

  // An inactive feature is not computed, so it cannot fail.
  void SimulateUpdate(KVOSpecFeature* f) {
    using Outcome = KVOSpecFeature::UpdateBehaviour::Outcome;
    const KVOSpecFeature::UpdateBehaviour& b = f->GetUpdateBehaviour();
    // Long passes like Success. Of the remaining outcomes, only a cycle gets a fixed text; the
    // others use the behaviour's own.
    if (!f->IsActive() || b.outcome == Outcome::Success || b.outcome == Outcome::Long) return;
    std::string why = b.outcome == Outcome::Cycle ? "its inputs form a cycle" : b.text;
    Add(f, KVOGofCheckEngine::Simulation, KVOGofCheckEngine::Error,
        f->GetMessageName() + " would fail to update: " + why);
  }

 private:
  void Add(KVOSpecFeature* f, int kind, int level, std::string text) {
    // With levels at 2, an error passes (2 & 2) and a warning is dropped (2 & 1 is 0).
    if (_levels & level) _out.emplace_back(static_cast<KVOISpecObject*>(f), kind, level, std::move(text));
  }
  int _levels;
  // Refers to the caller's list, so a Checker must not outlive it.
  std::vector<KVOGofCheckInvalidity>& _out;
};
}  // namespace

int KVOGofCheckEngine::Check(KVOBaseUnknown* part, int kinds, const char* behaviour, int levels,
                             std::vector<KVOGofCheckInvalidity>& invalidities) {
  KVOSpecFeature* p = KVOSpecFeature::From(part);
  if (!p || !p->IsSubTypeOf("MechanicalPart"_kind) || !p->GetContainer()) return 0;
  // The list may already hold findings, so the answer is its growth from here.
  const size_t before = invalidities.size();
  // The null test must precede the std::string, which cannot be built from a null pointer.
  const bool update =
      (kinds & Simulation) && behaviour && std::string(behaviour) == KVOGofSimulationCheck::Update;
  Checker checker(levels, invalidities);
  // Model order: each feature before its children.
  std::vector<KVOSpecFeature*> stack{p};
  while (!stack.empty()) {
    KVOSpecFeature* f = stack.back();
    stack.pop_back();
    if (kinds & DataModel) checker.DataModel(f);
    if (kinds & Interfaces) checker.Interfaces(f);
    if (update) checker.SimulateUpdate(f);
    // Pushed in reverse so that the first child is popped first: a part P with children A and B,
    // where A has a child C, is visited as P, A, C, B.
    stack.insert(stack.end(), f->GetChildren().rbegin(), f->GetChildren().rend());
  }
  return static_cast<int>(invalidities.size() - before);
}

void KVOGofCheckEngine::SetRegisteredEvents(unsigned events) {
  _RegiteredEvents = events;
  // Counts the bits set: events 6 (2 and 4) gives 2.
  _NbRegisteredEvents = static_cast<int>(std::bitset<32>(events).count());
}

HRESULT KVOGofCheckEngine::RegisterEvent(unsigned event, KVOBaseUnknown* object) {
  // Every bit of the event must be registered: with only 2 registered, 2 is accepted and 6
  // refused.
  if (!event || (event & _RegiteredEvents) != event || !object) return E_INVALIDARG;
  KVOSpecFeature* part = nullptr;
  // The object is tried as a feature, then as a container, then as a document; the first match
  // decides how the part is found.
  if (KVOSpecFeature* f = KVOSpecFeature::From(object)) {
    part = KVOMfModel::FindPart(f);
  } else if (auto* container = dynamic_cast<KVOSpecContainer*>(object->GetImpl(0))) {
    part = KVOMfModel::PartOfContainer(container);
  } else if (auto* document = dynamic_cast<KVODocument*>(object->GetImpl(0))) {
    part = KVOMfModel::PartOfContainer(document->GetSpecContainerImpl());
  }
  if (!part) return E_INVALIDARG;
  std::vector<KVOGofCheckInvalidity> found;
  Check(static_cast<KVOISpecObject*>(part), DataModel | Interfaces, nullptr, Warning | Error, found);
  // The texts are appended, so those of several events add up until GetMessages is called.
  KVOGofCheckInvalidityConvertToString(found, _messages);
  return S_OK;
}

HRESULT KVOGofCheckEngine::GetMessages(KVOListValKVOUnicodeString& messages) {
  if (_messages.Size() == 0) return S_FALSE;
  for (int i = 1; i <= _messages.Size(); ++i) messages.Append(_messages[i]);
  _messages.RemoveAll();
  return S_OK;
}
