/*
 * Adds the script actions outcome, interrupt and update. The first stores a scripted behaviour in
 * a feature and marks it out of date; the second stores the poll to stop at in a static, where it
 * stays until the next interrupt action. The third zeroes the poll count, runs Update with
 * Interrupt as the geometry's interrupt function, and turns what was thrown into text. So outcome
 * and interrupt go before the update they are meant to affect.
 */
#include "KVOHostUpdateActions.h"

#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "KVOBraskOperatorRunTransaction.h"
#include "KVOCallbackManager.h"
#include "KVODocument.h"
#include "KVOError.h"
#include "KVOEventSubscriber.h"
#include "KVOGeoFactory.h"
#include "KVOHostScript.h"
#include "KVOIContainer.h"
#include "KVOIPrtContainer.h"
#include "KVOMfErrUpdate.h"
#include "KVOMfModel.h"
#include "KVOProgressTaskUI.h"
#include "KVOSpecContainer.h"
#include "KVOSpecCycleError.h"
#include "KVOSpecFeature.h"
#include "KVOSpecNewEvents.h"

namespace {
using Args = const std::vector<std::string>&;
using Outcome = KVOSpecFeature::UpdateBehaviour::Outcome;

// A feature without an alias is named by type and id, such as Pad#7, and Find accepts that same
// text because it compares through this function. "-" stands for an object that is no feature,
// null included if From gives null for it.
std::string NameOf(KVOBaseUnknown* object) {
  KVOSpecFeature* f = KVOSpecFeature::From(object);
  if (!f) return "-";
  std::string alias = f->GetAlias().str();
  return alias.empty() ? std::string(f->GetType()) + "#" + std::to_string(f->GetId()) : alias;
}

// The list counts from 1, so the separator goes before every name but the first; an empty list
// gives an empty text.
std::string NamesOf(const KVOListValKVOBaseUnknown_var& features) {
  std::string names;
  for (int i = 1; i <= features.Size(); ++i) names += (i > 1 ? ", " : "") + NameOf(features[i].get());
  return names;
}

// The first feature that matches wins, so of two with the same alias only the earlier in
// AllFeatures is found. On null, error says why.
KVOSpecFeature* Find(KVODocument* document, const std::string& alias, std::string& error) {
  if (!document) {
    error = "no document is open";
    return nullptr;
  }
  for (KVOSpecFeature* f : document->GetSpecContainerImpl()->AllFeatures())
    if (NameOf(static_cast<KVOISpecObject*>(f)) == alias) return f;
  error = "no feature '" + alias + "'";
  return nullptr;
}

// value is written only on success. "7" gives 7, while "", "7x" and "-1" fill error and leave
// value as it was.
bool Number(const std::string& word, int& value, std::string& error) {
  char* end = nullptr;
  long n = std::strtol(word.c_str(), &end, 10);
  if (word.empty() || *end || n < 0 || n > 1000000) {
    error = "'" + word + "' is not a number from 0 to 1000000";
    return false;
  }
  value = static_cast<int>(n);
  return true;
}

// Prints each feature as its update stamp comes.
class StampPrinter : public KVOEventSubscriber {
 public:
  // Subscribes to the features the container holds at this moment, so it must be made just before
  // the update it reports on.
  StampPrinter(KVOSpecContainer* container, std::ostream& out) : _out(out) {
    for (KVOSpecFeature* f : container->AllFeatures())
      AddCallback(static_cast<KVOISpecObject*>(f), KVOSpecNewEvents::UpdateStampEvent(),
                  KVO_CALLBACK_METHOD(StampPrinter::OnStamp));
  }
  void OnStamp(KVOCallbackEvent, void* publisher, KVONotification*, KVOSubscriberData, KVOCallback) {
    _out << "  updated " << NameOf(static_cast<KVOBaseUnknown*>(publisher)) << "\n";
    ++count;
  }
  // Counts stamps rather than distinct features: one stamped twice in an update adds two.
  int count = 0;

 private:
  std::ostream& _out;
};

// The behaviour is built in b and stored only once every word has been accepted, so a bad word
// leaves the feature as it was. For "Pad.1 fail broken Sketch.1", rest starts as broken and
// Sketch.1; the diagnosis is taken off and Sketch.1 is looked up, its id going to b.features.
bool SetOutcome(KVODocument* document, Args a, std::ostream& out, std::string& error) {
  KVOSpecFeature* f = Find(document, a[0], error);
  if (!f) return false;
  const std::string& what = a[1];
  std::vector<std::string> rest(a.begin() + 2, a.end());
  KVOSpecFeature::UpdateBehaviour b;
  if (what == "ok" && rest.empty()) {
    b = {};
  } else if (what == "fail" && !rest.empty()) {
    b = {Outcome::Failure, rest[0]};
    rest.erase(rest.begin());
  } else if (what == "error" && rest.size() == 1) {
    b = {Outcome::OtherError, rest[0]};
    // Whatever stays in rest is looked up as a feature name below, so the text just used has to
    // go.
    rest.clear();
  } else if (what == "long" && rest.size() == 1) {
    b = {Outcome::Long};
    if (!Number(rest[0], b.polls, error)) return false;
    rest.clear();
  } else if (what == "cycle") {
    b = {Outcome::Cycle};
  } else {
    error = "the outcome must be ok, fail DIAGNOSIS [SICK...], error TEXT, long POLLS or cycle [FEATURE...]";
    return false;
  }
  // The sick features of a failure, or the features of a cycle.
  for (const std::string& alias : rest) {
    KVOSpecFeature* other = Find(document, alias, error);
    if (!other) return false;
    b.features.push_back(other->GetId());
  }
  f->GetUpdateBehaviour() = b;
  // The script changes the feature: the next update computes it.
  f->MarkOutOfDate();
  out << "Outcome of " << a[0] << ": " << what << "\n";
  return true;
}
}  // namespace

// Keeps its own count and ignores the arguments. With _interruptAt at 3, polls 1 and 2 answer 0,
// poll 3 answers 1, and a later poll would answer 0 again, because the test is for equality.
signed char KVOHostUpdateActions::Interrupt(int, int) {
  ++_polls;
  return _interruptAt > 0 && _polls == _interruptAt ? 1 : 0;
}

void KVOHostUpdateActions::Add(KVOHostScript& script, std::ostream& out,
                               std::function<KVODocument*()> current) {
  script.AddAction(
      "outcome", "outcome FEATURE ok|fail DIAGNOSIS [SICK...]|error TEXT|long POLLS|cycle [FEATURE...]",
      "scripts what computing a feature does, which makes it to update", 2, 12,
      [current, &out](Args a, std::string& error) { return SetOutcome(current(), a, out, error); });
  script.AddAction(
      "interrupt", "interrupt at POLL|never",
      "the user stops the next updates at that poll of the interrupt, counted from each update's "
      "start, or never; an update run as a progress task stops at that question of its dialog",
      1, 2, [&out](Args a, std::string& error) {
        int at = 0;
        bool never = a.size() == 1 && a[0] == "never";
        // Number accepts 0, but here 0 is the stored form of never, so "at 0" is refused. Number's
        // own message is kept when it gave one; the other mistakes get the usage text.
        if (!never && (a.size() != 2 || a[0] != "at" || !Number(a[1], at, error) || !at)) {
          if (error.empty()) error = "say 'interrupt at POLL' with POLL from 1, or 'interrupt never'";
          return false;
        }
        _interruptAt = at;
        // The same poll goes to the progress task's dialog, so one action covers both ways an
        // update can be run.
        KVOProgressTaskUI::SetInterruptRule({at, -1});
        out << "Interrupt " << (_interruptAt ? "at poll " + std::to_string(_interruptAt) : "never") << "\n";
        return true;
      });
  script.AddAction(
      "update", "update [FEATURE]",
      "updates the current part, or a feature, printing each feature recomputed and what stopped it", 0, 1,
      [current, &out](Args a, std::string& error) {
        KVODocument* document = current();
        KVOSpecFeature* target =
            a.empty() ? (document ? KVOMfModel::PartOfContainer(document->GetSpecContainerImpl()) : nullptr)
                      : Find(document, a[0], error);
        if (!target) {
          // Find has already filled error when a feature was named; only the form without a word
          // still needs a message.
          if (error.empty()) error = document ? "the document holds no part" : "no document is open";
          return false;
        }
        KVOISpecObject* feature = target;
        // The user's stop reaches the geometry through a run transaction on the part's geometric container.
        KVOIContainer_var specs;
        specs.Attach(feature->GetFeatContainer());  // handed over with one reference
        KVOIPrtContainer_var container(specs.get());
        // When the container gives no KVOIPrtContainer, factory is made from null and Create
        // receives that.
        KVOGeoFactory_var factory(container ? container->GetGeometricContainer().get() : nullptr);
        // Held until the action returns, so the transaction spans the whole Update.
        std::unique_ptr<KVOBraskOperatorRunTransaction> run(
            KVOBraskOperatorRunTransaction::Create(factory.get(), &KVOHostUpdateActions::Interrupt));
        // Starting from 0 each time makes "at 3" mean the third poll of this update, not of the
        // session.
        _polls = 0;
        KVOClassHandle<StampPrinter> printer(new StampPrinter(target->GetContainer(), out));
        out << "Update of " << NameOf(feature) << ":\n";
        // Stays as it is unless one of the catches below replaces it.
        std::string outcome = "up to date";
        KVOTry {
          feature->Update();
        }
        KVOCatch(KVOMfErrUpdate, e) {
          outcome = "update error on " + NameOf(e->GetAssociatedFeature().get()) + ": " +
                    e->GetDiagnostic().str() + " (sick: " + NamesOf(e->GetSickFeatures()) + ")";
          e->Flush();
        }
        KVOCatch(KVOSpecCycleError, e) {
          outcome = "cycle of " + NamesOf(e->GetCycle());
          e->Flush();
        }
        // The general error is listed after the two specific ones, so that those can report their
        // features and diagnosis instead of just a class and a message.
        KVOCatch(KVOError, e) {
          outcome = std::string(e->IsA()) + ": " + e->GetMessageText().str();
          e->Flush();
        }
        KVOEndTry;
        out << "  " << printer->count << " feature(s) updated, " << _polls << " interrupt poll(s); "
            << outcome << "\n";
        // An update that threw still counts as a script line that worked: the error is part of the
        // printed result, which lets a script provoke failures on purpose.
        return true;
      });
}
