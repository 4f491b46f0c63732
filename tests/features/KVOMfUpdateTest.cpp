// The update engine: inputs first, failures, cycles, deactivated features, interruption, events, depth.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <set>
#include <string>

#include "KVOBody.h"
#include "KVOBraskOperatorRunTransaction.h"
#include "KVOCell.h"
#include "KVOError.h"
#include "KVOEventSubscriber.h"
#include "KVOGeoContainer.h"
#include "KVOIBloc.h"
#include "KVOICst.h"
#include "KVOIDomain.h"
#include "KVOIMechanicalProperties.h"
#include "KVOISpecVersion.h"
#include "KVOIStopUpdateFeature.h"
#include "KVOIUpdateError.h"
#include "KVOInternalError.h"
#include "KVOMcoRelationsAnalyse.h"
#include "KVOMfErrUpdate.h"
#include "KVOMfModel.h"
#include "KVOMfUpdateEngine.h"
#include "KVOPartBuilder.h"
#include "KVOSpecContainer.h"
#include "KVOSpecCycleError.h"
#include "KVOSpecNewEvents.h"
#include "KVOTestAliases.h"
#include "KVOTestNotifier.h"

namespace {
using Outcome = KVOSpecFeature::UpdateBehaviour::Outcome;

KVOBaseUnknown* U(KVOSpecFeature* f) {
  return static_cast<KVOISpecObject*>(f);
}

// A null pointer, or an object that is no feature, becomes the text "null", so it can be compared
// like any alias.
std::string Name(KVOBaseUnknown* object) {
  KVOSpecFeature* f = KVOSpecFeature::From(object);
  return f ? f->GetAlias().str() : "null";
}

std::string Names(const KVOListValKVOBaseUnknown_var& list) {
  return KVOTestAliases(list);
}

// Hears the update stamp of every feature of a part, and what the feature was when it came.
class StampRecorder : public KVOEventSubscriber {
 public:
  // Subscribes to the features the container holds at this moment; one added later is not heard.
  // Tests therefore build the model first and the recorder after it.
  explicit StampRecorder(KVOSpecContainer* container) {
    for (KVOSpecFeature* f : container->AllFeatures())
      AddCallback(U(f), KVOSpecNewEvents::UpdateStampEvent(), KVO_CALLBACK_METHOD(StampRecorder::OnStamp));
  }
  void OnStamp(KVOCallbackEvent, void* publisher, KVONotification*, KVOSubscriberData, KVOCallback) {
    KVOSpecFeature* f = KVOSpecFeature::From(static_cast<KVOBaseUnknown*>(publisher));
    stamps += (stamps.empty() ? "" : " ") + f->GetAlias().str();
    // The flag is never reset, so one stamp that comes too early, or with an error still attached,
    // is seen at the end of the update.
    if (!f->IsUpToDate() || f->GetUpdateErrorObject()) stampedUnsettled = true;
    // The hook runs last: if it throws, the stamp that set it off is already in the text.
    if (onStamp) onStamp(this, f);
  }
  std::string stamps;
  bool stampedUnsettled = false;
  std::function<void(StampRecorder*, KVOSpecFeature*)> onStamp;
};

// A small chain shared by most tests: the pad and the pocket both use the sketch, the pocket
// builds on the pad and the fillet on the pocket. A change to one of them therefore reaches those
// after it.
struct Part {
  // Declared before the builder, so it exists before the first feature is made and is destroyed
  // after the last one.
  KVOTestNotifierAnswers notifier;
  KVOPartBuilder b;
  KVOSpecFeature *sketch, *pad, *pocket, *fillet;
  Part() {
    sketch = b.Sketch(b.MainBody(), "Sketch.1");
    pad = b.Pad(b.MainBody(), "Pad.1", sketch);
    pocket = b.Pocket(b.MainBody(), "Pocket.1", sketch);
    fillet = b.Add(b.MainBody(), "Fillet", "Fillet.1");
    // Add gives the fillet no input, so it is linked to the pocket here; without this the fillet
    // would not bring the chain with it when it updates.
    KVOMfModel::SetMainInput(fillet, pocket);
    b.SetCurrent(fillet);
  }
  KVOSpecContainer* Container() const { return b.Document()->GetSpecContainerImpl(); }
  // Returns the first feature with that alias, or null, which the callers do not check: the names
  // in the case tables must exist in the part.
  KVOSpecFeature* ByName(const std::string& alias) const {
    for (KVOSpecFeature* f : Container()->AllFeatures())
      if (f->GetAlias().str() == alias) return f;
    return nullptr;
  }
  // Goes through the four features in chain order, so the text tells which are up to date and not
  // the order in which they computed.
  std::string UpToDate() const {
    std::string text;
    for (KVOSpecFeature* f : {sketch, pad, pocket, fillet})
      if (f->IsUpToDate()) text += (text.empty() ? "" : " ") + f->GetAlias().str();
    return text;
  }
};

// What an update threw, flushed: its class, message, feature, diagnosis, sick features or cycle.
struct Thrown {
  // Stays "none" when the update throws nothing, which is how the tests ask for success.
  std::string kind = "none";
  std::string text, feature, diagnostic, features;
};

// The two special errors are caught before KVOError, because the general handler would otherwise
// take them and their feature, sick list or cycle would be lost. Each handler copies what it needs
// before it flushes the error.
Thrown UpdateOf(KVOSpecFeature* f) {
  Thrown t;
  KVOTry {
    f->Update();
  }
  KVOCatch(KVOMfErrUpdate, error) {
    t.kind = "update";
    t.text = error->GetMessageText().str();
    t.feature = Name(error->GetAssociatedFeature().get());
    t.diagnostic = error->GetDiagnostic().str();
    t.features = Names(error->GetSickFeatures());
    error->Flush();
  }
  KVOCatch(KVOSpecCycleError, error) {
    t.kind = "cycle";
    t.text = error->GetMessageText().str();
    t.features = Names(error->GetCycle());
    error->Flush();
  }
  KVOCatch(KVOError, error) {
    // The class name comes from the error itself, so a test can tell a plain KVOError from one of
    // its derived classes.
    t.kind = error->IsA();
    t.text = error->GetMessageText().str();
    error->Flush();
  }
  KVOEndTry;
  return t;
}
}  // namespace

TEST(KVOMfUpdate, InputsComputeFirstInDependencyOrder) {
  struct Case {
    const char* updated;
    bool filletBeforePocket;  // the fillet moved before its input in model order
    const char* stamps;
  };
  // Updating one feature computes its inputs and itself but nothing that depends on it: Pad.1
  // gives two stamps and leaves the pocket alone. Updating the part computes the four features,
  // then the body, the two sets and last the part.
  const Case cases[] = {
      {"Pad.1", false, "Sketch.1 Pad.1"},
      {"Fillet.1", false, "Sketch.1 Pad.1 Pocket.1 Fillet.1"},
      {"Part1", false, "Sketch.1 Pad.1 Pocket.1 Fillet.1 PartBody External References Construction Part1"},
      // Model order puts the fillet first; its input still computes before it.
      {"Part1", true, "Sketch.1 Pad.1 Pocket.1 Fillet.1 PartBody External References Construction Part1"},
      {"Sketch.1", false, "Sketch.1"},
  };
  for (const Case& c : cases) {
    Part p;
    // Moves the fillet to the front of the body while its input stays the pocket, so model order
    // and dependency order disagree.
    if (c.filletBeforePocket) p.b.MainBody()->AddChild(p.fillet, 1);
    KVOClassHandle<StampRecorder> r(new StampRecorder(p.Container()));
    EXPECT_EQ("none", UpdateOf(p.ByName(c.updated)).kind) << c.updated;
    EXPECT_EQ(c.stamps, r->stamps) << c.updated;
    EXPECT_FALSE(r->stampedUnsettled) << c.updated;
  }
}

TEST(KVOMfUpdate, AFailureStopsThePassAndKeepsWhatWasUpdated) {
  struct Case {
    const char* failing;
    std::vector<const char*> sick;
    const char* stamps;
    const char* upToDate;
  };
  // In each row the stamped features are just those before the failing one. With Pocket.1 failing,
  // Sketch.1 and Pad.1 are stamped and stay up to date, while the fillet, the body and the part
  // are never reached.
  const Case cases[] = {
      {"Sketch.1", {}, "", ""},
      {"Pad.1", {"Sketch.1"}, "Sketch.1", "Sketch.1"},
      {"Pocket.1", {"Sketch.1", "Pad.1"}, "Sketch.1 Pad.1", "Sketch.1 Pad.1"},
      {"Fillet.1", {}, "Sketch.1 Pad.1 Pocket.1", "Sketch.1 Pad.1 Pocket.1"},
  };
  for (const Case& c : cases) {
    Part p;
    KVOSpecFeature* failing = p.ByName(c.failing);
    // The scripted behaviour holds its sick features by identifier, so the aliases are turned into
    // identifiers first.
    std::vector<unsigned> sick;
    for (const char* s : c.sick) sick.push_back(p.ByName(s)->GetId());
    failing->GetUpdateBehaviour() = {Outcome::Failure, "no material\nto remove", sick};
    KVOClassHandle<StampRecorder> r(new StampRecorder(p.Container()));
    // Emptied after the set-up, so that the entry looked at below can come only from this update.
    KVOTestNotifierLog().clear();
    Thrown t = UpdateOf(p.b.Part());
    EXPECT_EQ("update", t.kind) << c.failing;
    EXPECT_EQ(c.failing, t.feature);
    EXPECT_EQ("no material\nto remove", t.diagnostic);
    EXPECT_EQ(std::string("Update failed on ") + c.failing + ": no material\nto remove", t.text);
    std::string sickNames;
    // Joins the sick aliases with single spaces, the same form in which Names gives the list of
    // the error.
    for (const char* s : c.sick) sickNames += (sickNames.empty() ? "" : " ") + std::string(s);
    EXPECT_EQ(sickNames, t.features) << c.failing;
    EXPECT_EQ(c.stamps, r->stamps) << c.failing;
    EXPECT_EQ(c.upToDate, p.UpToDate()) << c.failing;
    EXPECT_FALSE(p.b.Part()->IsUpToDate());
    // The change of error status is the last thing notified: nothing more is computed or told
    // after the failure.
    EXPECT_EQ(std::string("IChangeErrorStatus(") + c.failing + ",1)", KVOTestNotifierLog().back());
    // The feature keeps the error it threw, and tells it is in error.
    KVOIUpdateError_var access(U(failing));
    ASSERT_TRUE(!!access);
    KVOError* kept = access->GetUpdateError();
    ASSERT_NE(nullptr, kept);
    EXPECT_TRUE(kept->IsAKindOf("KVOMfErrUpdate"));
    // The error was obtained with a reference of its own, which has to be given back once it has
    // been looked at.
    kept->Release();
    EXPECT_EQ(1, failing->GetErrorStatus());
  }
}

TEST(KVOMfUpdate, OnceTheCauseIsGoneTheNextUpdateClearsTheError) {
  Part p;
  p.pocket->GetUpdateBehaviour() = {Outcome::Failure, "no material to remove"};
  EXPECT_EQ("update", UpdateOf(p.b.Part()).kind);
  // An empty behaviour is the normal one again. The pocket never became up to date, so the next
  // update takes it up without its being marked.
  p.pocket->GetUpdateBehaviour() = {};
  KVOTestNotifierLog().clear();
  EXPECT_EQ("none", UpdateOf(p.b.Part()).kind);
  KVOIUpdateError_var access(U(p.pocket));
  EXPECT_EQ(nullptr, access->GetUpdateError());
  const auto& log = KVOTestNotifierLog();
  // Searched in the whole log and not at its end, since the update goes on after the pocket and
  // may notify more.
  EXPECT_NE(log.end(), std::find(log.begin(), log.end(), "IChangeErrorStatus(Pocket.1,0)"));
  EXPECT_TRUE(p.b.Part()->IsUpToDate());
}

TEST(KVOMfUpdate, AnotherErrorIsAPlainPlatformErrorWithItsText) {
  Part p;
  p.pocket->GetUpdateBehaviour() = {Outcome::OtherError, "out of memory in the operator"};
  Thrown t = UpdateOf(p.b.Part());
  EXPECT_EQ("KVOError", t.kind);
  EXPECT_EQ("out of memory in the operator", t.text);
  EXPECT_EQ("Sketch.1 Pad.1", p.UpToDate());
  // Unlike an update failure, this error stops the pass without staying attached to the feature.
  EXPECT_EQ(nullptr, p.pocket->GetUpdateErrorObject());
}

// An inactive feature is never stamped, yet it counts as up to date, so those behind it can
// compute. The last row makes the updated feature itself the inactive one.
TEST(KVOMfUpdate, AnInactiveFeatureLetsItsDependantsCompute) {
  struct Case {
    const char* inactive;
    const char* stamps;
  };
  const Case cases[] = {
      {"Pad.1", "Sketch.1 Pocket.1 Fillet.1"},
      {"Pocket.1", "Sketch.1 Pad.1 Fillet.1"},
      {"Fillet.1", "Sketch.1 Pad.1 Pocket.1"},
  };
  for (const Case& c : cases) {
    Part p;
    KVOSpecFeature* inactive = p.ByName(c.inactive);
    // Even a failing feature, once deactivated, lets the update go on.
    inactive->GetUpdateBehaviour() = {Outcome::Failure, "cannot compute"};
    // Deactivated before the first update, so the scripted failure never gets a chance to run.
    ASSERT_EQ(S_OK, KVOMfModel::SetActivity(inactive, false));
    KVOClassHandle<StampRecorder> r(new StampRecorder(p.Container()));
    EXPECT_EQ("none", UpdateOf(p.fillet).kind) << c.inactive;
    EXPECT_EQ(c.stamps, r->stamps) << c.inactive;
    EXPECT_EQ("Sketch.1 Pad.1 Pocket.1 Fillet.1", p.UpToDate()) << c.inactive;
    EXPECT_EQ(nullptr, inactive->GetUpdateErrorObject());
  }
}

TEST(KVOMfUpdate, ADeactivatedFeaturePassesItsInputOn) {
  Part p;
  KVOMfModel::SetActivity(p.pocket, false);
  p.b.Part()->Update();
  // The very same object is handed on, not an equal one; the active fillet then makes a result of
  // its own.
  EXPECT_EQ(p.pad->GetResult(), p.pocket->GetResult());
  EXPECT_NE(p.pad->GetResult(), p.fillet->GetResult());
  EXPECT_TRUE(p.pocket->IsUpToDate());
  // Reactivating makes it and what follows to update.
  KVOMfModel::SetActivity(p.pocket, true);
  // Reactivation spreads only downstream, to the pocket, the fillet and the part; the pad before
  // it keeps its state.
  EXPECT_FALSE(p.pocket->IsUpToDate());
  EXPECT_FALSE(p.fillet->IsUpToDate());
  EXPECT_FALSE(p.b.Part()->IsUpToDate());
  EXPECT_TRUE(p.pad->IsUpToDate());
}

TEST(KVOMfUpdate, ACycleErrorNamesTheCycle) {
  struct Case {
    std::vector<std::pair<const char*, const char*>> inputs;  // feature, its new main input
    const char* scripted;                                     // a feature whose compute meets a cycle
    std::vector<const char*> scriptedCycle;
    const char* cycle;
    const char* stamps;
  };
  // The names follow the inputs from the feature where the loop is met. With the fillet as input
  // of the pad, the pad needs the fillet, the fillet the pocket and the pocket the pad, which
  // gives "Pad.1 Fillet.1 Pocket.1". A loop in the links is found before anything computes, so
  // even the sketch has no stamp; a cycle met inside a compute comes after the sketch and the pad.
  const Case cases[] = {
      {{{"Pad.1", "Fillet.1"}}, nullptr, {}, "Pad.1 Fillet.1 Pocket.1", ""},
      {{{"Pad.1", "Pocket.1"}}, nullptr, {}, "Pad.1 Pocket.1", ""},
      {{}, "Pocket.1", {"Pocket.1", "Pad.1"}, "Pocket.1 Pad.1", "Sketch.1 Pad.1"},
      // A cycle the modeler cannot name.
      {{}, "Pocket.1", {}, "", "Sketch.1 Pad.1"},
  };
  for (const Case& c : cases) {
    Part p;
    // Replaces the main input directly and is not refused, so the loop comes to light only in the
    // update.
    for (auto [feature, input] : c.inputs) KVOMfModel::SetMainInput(p.ByName(feature), p.ByName(input));
    if (c.scripted) {
      std::vector<unsigned> ids;
      for (const char* s : c.scriptedCycle) ids.push_back(p.ByName(s)->GetId());
      // The scripted cycle also goes by identifiers, in the order the error has to name them; the
      // empty second member is the text, which is not needed here.
      p.ByName(c.scripted)->GetUpdateBehaviour() = {Outcome::Cycle, {}, ids};
    }
    KVOClassHandle<StampRecorder> r(new StampRecorder(p.Container()));
    Thrown t = UpdateOf(p.b.Part());
    EXPECT_EQ("cycle", t.kind) << c.cycle;
    EXPECT_EQ(c.cycle, t.features);
    EXPECT_EQ(c.stamps, r->stamps) << c.cycle;
    EXPECT_NE(std::string::npos, t.text.find("cycle")) << t.text;
  }
}

namespace {
int g_polls = 0;
int g_interruptAt = 0;  // 0: never
int g_pollsAnnounced = 0;
// A plain function, because the transaction takes a function pointer; it reports through the
// globals for that reason. Polls count from 1, so a g_interruptAt of 0 never matches, and a result
// of 1 asks for the interruption.
signed char InterruptAtK(int poll, int polls) {
  ++g_polls;
  g_pollsAnnounced = polls;
  return poll == g_interruptAt ? 1 : 0;
}
}  // namespace

TEST(KVOMfUpdate, ALongComputePollsTheInterruptAndStopsAtTheKthPoll) {
  struct Case {
    int interruptAt;
    int polls;
    const char* kind;
    const char* upToDate;
  };
  // The compute stops at the very poll that answers 1: asked to stop at 3, it polls 3 times and
  // not 5. The last poll counts too, since stopping at 5 still leaves the pocket not updated.
  const Case cases[] = {
      {0, 5, "none", "Sketch.1 Pad.1 Pocket.1 Fillet.1"},
      {1, 1, "KVOError", "Sketch.1 Pad.1"},
      {3, 3, "KVOError", "Sketch.1 Pad.1"},
      {5, 5, "KVOError", "Sketch.1 Pad.1"},
  };
  for (const Case& c : cases) {
    Part p;
    // The last member is the number of polls the long compute makes.
    p.pocket->GetUpdateBehaviour() = {Outcome::Long, {}, {}, 5};
    KVOClassHandle<StampRecorder> r(new StampRecorder(p.Container()));
    // The counters are globals and outlive a case, so each case has to set them again before its
    // update.
    g_polls = 0;
    g_interruptAt = c.interruptAt;
    auto* run = KVOBraskOperatorRunTransaction::Create(KVOMfModel::GeometryOf(p.pocket), &InterruptAtK);
    ASSERT_NE(nullptr, run);
    Thrown t = UpdateOf(p.b.Part());
    // Deleted before the checks, so a transaction of one case can never answer in the next.
    delete run;
    EXPECT_EQ(c.kind, t.kind) << c.interruptAt;
    EXPECT_EQ(c.polls, g_polls) << c.interruptAt;
    // The total is announced with each poll, so it reads 5 even when the first poll stops the
    // compute.
    EXPECT_EQ(5, g_pollsAnnounced);
    EXPECT_EQ(c.upToDate, p.UpToDate()) << c.interruptAt;
    if (c.interruptAt) {
      EXPECT_EQ("Update interrupted in Pocket.1", t.text);
      // An interruption is no fault of the feature: nothing stays attached to it.
      EXPECT_EQ(nullptr, p.pocket->GetUpdateErrorObject());
      EXPECT_EQ("Sketch.1 Pad.1", r->stamps);
    }
  }
}

TEST(KVOMfUpdate, OnlyARunTransactionOnThePartsFactoryIsAsked) {
  Part p, other;
  p.pocket->GetUpdateBehaviour() = {Outcome::Long, {}, {}, 4};
  // Any poll that did arrive would interrupt at once, so a successful update and a count of 0 both
  // show that nobody asked.
  g_interruptAt = 1;
  g_polls = 0;
  EXPECT_EQ(nullptr, KVOBraskOperatorRunTransaction::Create(nullptr, &InterruptAtK));
  EXPECT_EQ(nullptr, KVOBraskOperatorRunTransaction::Create(KVOMfModel::GeometryOf(p.pocket), nullptr));
  {
    // Opened on the geometry of another part. It is in use and can be looked up, yet the compute
    // in this part must pass it by.
    std::unique_ptr<KVOBraskOperatorRunTransaction> elsewhere(
        KVOBraskOperatorRunTransaction::Create(KVOMfModel::GeometryOf(other.pad), &InterruptAtK));
    EXPECT_TRUE(KVOBraskTransaction::UsedTransactions());
    // The same value serves as a bit among the used kinds and as the key for the lookup.
    EXPECT_NE(0u, KVOBraskTransaction::UsedKinds() & 0x4000);
    EXPECT_EQ(elsewhere.get(), KVOBraskTransaction::Lookup(0x4000));
    EXPECT_EQ("none", UpdateOf(p.b.Part()).kind);
  }
  EXPECT_EQ(0, g_polls);
  // Deleting the transaction took its function away.
  EXPECT_FALSE(KVOBraskTransaction::UsedTransactions());
  EXPECT_EQ(0u, KVOBraskTransaction::UsedKinds());
  EXPECT_EQ(nullptr, KVOBraskTransaction::Lookup(0x4000));
  // The pocket is up to date by now; without the mark its long compute would not run, and the
  // count of 0 would prove nothing.
  p.pocket->MarkOutOfDate();
  EXPECT_EQ("none", UpdateOf(p.b.Part()).kind);
  EXPECT_EQ(0, g_polls);
}

TEST(KVOMfUpdate, TheStampComesAfterTheFeatureIsUpToDateAndItsErrorCleared) {
  Part p;
  p.pocket->GetUpdateBehaviour() = {Outcome::Failure, "no material"};
  // Only leaves the pocket in error, so that the later update has an error to clear before the
  // stamp.
  UpdateOf(p.b.Part());
  p.pocket->GetUpdateBehaviour() = {};
  KVOClassHandle<StampRecorder> r(new StampRecorder(p.Container()));
  std::vector<std::string> events;
  class Events : public KVOEventSubscriber {
   public:
    void On(KVOCallbackEvent event, void* publisher, KVONotification*, KVOSubscriberData data, KVOCallback) {
      // The subscriber data given with the callback carries the list, since a local class cannot
      // reach the variables of the test.
      auto* seen = static_cast<std::vector<std::string>*>(data);
      // Events are told apart by their text and not by their address.
      seen->push_back(
          std::string(!std::strcmp(event, KVOSpecNewEvents::UpdateEvent()) ? "update " : "stamp ") +
          Name(static_cast<KVOBaseUnknown*>(publisher)));
    }
  };
  KVOClassHandle<Events> e(new Events);
  for (KVOSpecFeature* f : {p.pocket, p.fillet}) {
    // The stamp is subscribed before the update event, so the order heard below cannot come from
    // the order of subscription.
    e->AddCallback(U(f), KVOSpecNewEvents::UpdateStampEvent(), KVO_CALLBACK_METHOD(Events::On), &events);
    e->AddCallback(U(f), KVOSpecNewEvents::UpdateEvent(), KVO_CALLBACK_METHOD(Events::On), &events);
  }
  EXPECT_EQ("none", UpdateOf(p.fillet).kind);
  EXPECT_EQ(
      (std::vector<std::string>{"update Pocket.1", "stamp Pocket.1", "update Fillet.1", "stamp Fillet.1"}),
      events);
  EXPECT_FALSE(r->stampedUnsettled);
  // Two features computed in one update carry the same stamp value: it belongs to the pass, not to
  // the feature.
  EXPECT_EQ(p.pocket->GetUpdateStamp(), p.fillet->GetUpdateStamp());
}

namespace {
// What the update driver's follow-up does: a stop thrown from a stamp, once its own callbacks are gone.
class StopError : public KVOInternalError {
  KVO_DECLARE_CLASS
 public:
  explicit StopError(KVOSpecFeature* at) : stopped(at) {}
  // The feature whose stamp threw, so that the catcher can tell where the update was stopped.
  KVOSpecFeature* stopped;

 protected:
  // Protected, so no outside code can delete the error; the catcher ends it with Flush.
  ~StopError() override = default;
};
KVO_IMPLEMENT_CLASS(StopError, Implementation, KVOInternalError)
}  // namespace

TEST(KVOMfUpdate, AnErrorThrownFromAStampLeavesTheUpdateUnchangedAndWhatWasUpdatedUpToDate) {
  Part p;
  KVOClassHandle<StampRecorder> r(new StampRecorder(p.Container()));
  StopError* thrown = nullptr;
  r->onStamp = [&](StampRecorder* self, KVOSpecFeature* f) {
    // Each feature is heard once: its subscription goes first, and the next feature's with it.
    self->RemoveSubscriberCallbacks(U(f));
    // Already done at the sketch's stamp, long before the fillet's turn. Callbacks are thus
    // removed while the event is being sent, which the sender has to bear.
    self->RemoveSubscriberCallbacks(U(p.fillet));
    // Keeps the pointer while throwing, so that the error caught can be compared with the one
    // thrown.
    if (f == p.pad) throw thrown = new StopError(f);
  };
  StopError* caught = nullptr;
  KVOTry {
    p.b.Part()->Update();
  }
  KVOCatch(StopError, error) {
    caught = error;
  }
  KVOEndTry;
  ASSERT_NE(nullptr, caught);
  // The update lets the same object through, neither copied nor wrapped in an error of its own.
  EXPECT_EQ(thrown, caught);
  EXPECT_EQ(p.pad, caught->stopped);
  caught->Flush();
  EXPECT_EQ("Sketch.1 Pad.1", r->stamps);
  // The pad counts as updated although the error came from its own stamp, because it was settled
  // before the stamp was sent.
  EXPECT_EQ("Sketch.1 Pad.1", p.UpToDate());
  // The features heard again are those whose subscriptions stayed.
  p.sketch->MarkOutOfDate();
  // With the hook left in place the second update would again remove the callbacks it hears.
  r->onStamp = nullptr;
  r->stamps.clear();
  EXPECT_EQ("none", UpdateOf(p.b.Part()).kind);
  // All four features are up to date again, but the sketch and the pad lost their callbacks when
  // they were heard, and the fillet lost its own before its turn. Only the pocket and the
  // containers are still heard.
  EXPECT_EQ("Pocket.1 PartBody External References Construction Part1", r->stamps);
}

TEST(KVOMfUpdate, RelationsAnalyseFindsWhatIsNotUpToDate) {
  Part p;
  p.b.Part()->Update();
  p.pocket->MarkOutOfDate();
  // Marking the pocket also puts the fillet and the body out of date, while the pad stays as it
  // is. An empty type filters nothing; the type in the next check drops the body.
  EXPECT_EQ("PartBody Pocket.1 Fillet.1",
            Names(KVOMcoRelationsAnalyse::GetAllNotUpdatedChildren(U(p.b.Part()), "")));
  EXPECT_EQ("Pocket.1 Fillet.1",
            Names(KVOMcoRelationsAnalyse::GetAllNotUpdatedChildren(U(p.b.Part()), "MechanicalShapeFeature")));
  EXPECT_EQ("Pocket.1 Fillet.1",
            Names(KVOMcoRelationsAnalyse::GetNotUpdatedAggregatedElements(U(p.b.MainBody()))));
  // A null type filters nothing either, and the nearest father comes first.
  EXPECT_EQ("PartBody Part1", Names(KVOMcoRelationsAnalyse::GetAllNotUpdatedParents(U(p.pocket), nullptr)));
  EXPECT_EQ("Part1", Names(KVOMcoRelationsAnalyse::GetAllNotUpdatedParents(U(p.pocket), "MechanicalPart")));
  // A null object gives an empty list and not an error, as does the pad below, which has nothing
  // out of date under it.
  EXPECT_EQ("", Names(KVOMcoRelationsAnalyse::GetAllNotUpdatedParents(nullptr, nullptr)));
  EXPECT_EQ("", Names(KVOMcoRelationsAnalyse::GetNotUpdatedAggregatedElements(U(p.pad))));
}

TEST(KVOMfUpdate, AVeryLongChainUpdatesWithoutExhaustingTheStack) {
  // The number is that of all the features in the document, the containers included.
  KVODocument* doc = KVOPartBuilder::BuildChain(50000);
  KVOSpecFeature* part = KVOMfModel::PartOfContainer(doc->GetSpecContainerImpl());
  KVOSpecFeature* last = KVOMfModel::GetCurrentFeature(part);
  // One update at the end of the chain pulls in every feature before it. A walk that called itself
  // for each input would nest tens of thousands of calls.
  last->Update();
  EXPECT_TRUE(last->IsUpToDate());
  // 50000 less the four containers is 49996: each feature computed once, and the containers are
  // not inputs of the last one.
  EXPECT_EQ(50000 - 4, KVOMfUpdateEngine::LastComputedCount());  // all but the part, the body and two sets
  doc->Release();
}

// A stop point sits among a body's features: the body finds it by its interface, it carries its
// comment and an activity, and the update computes past it.
TEST(KVOMfUpdate, AStopPointIsFoundByItsInterfaceAndComputesLikeAnyFeature) {
  Part p;
  KVOSpecFeature* stop = p.b.Add(p.b.MainBody(), "StopUpdate", "Stop.1");
  ASSERT_EQ(S_OK, stop->SetStringAttr("Comment", "check the pocket"));
  KVOListValKVOISpecObject_var stops;
  p.b.MainBody()->GetAllChildren("KVOIStopUpdateFeature", stops);
  // Counted before Stop.2 is added further down, hence one stop and not two.
  ASSERT_EQ(1, stops.Size());
  KVOIStopUpdateFeature_var point(stops[1].get());
  ASSERT_TRUE(!!point);
  KVOUnicodeString comment;
  EXPECT_EQ(S_OK, point->GetComment(comment));
  EXPECT_EQ("check the pocket", comment.str());
  // Stop.2 has no comment set: reading it succeeds and replaces this text with an empty one.
  KVOUnicodeString none("unchanged");
  EXPECT_EQ(S_OK,
            KVOIStopUpdateFeature_var(U(p.b.Add(p.b.MainBody(), "StopUpdate", "Stop.2")))->GetComment(none));
  EXPECT_EQ("", none.str());
  EXPECT_FALSE(KVOIStopUpdateFeature_var(U(p.pad)));
  KVOIMechanicalProperties_var activity(U(stop));
  ASSERT_TRUE(!!activity);
  // Inactive, the stop must still let the part update, and it ends up to date like the other
  // deactivated features.
  EXPECT_EQ(S_OK, activity->InActivate());
  EXPECT_NE(0, activity->IsInactive());
  EXPECT_EQ("none", UpdateOf(p.b.Part()).kind);
  EXPECT_TRUE(stop->IsUpToDate());
}

// A feature built at an older version says so until it is upgraded, and then computes again; with
// the all flag its descendants are upgraded with it.
TEST(KVOMfUpdate, AnUpgradeBringsFeaturesToTheCurrentVersionAndOutOfDate) {
  struct Case {
    int all;
    int bodyCurrent, padCurrent;
  };
  const Case cases[] = {{0, 1, 0}, {1, 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.all);
    Part p;
    // The body and the pad are marked old and the pocket is not, so the pad shows whether the flag
    // reaches below the body.
    for (KVOSpecFeature* f : {p.b.MainBody(), p.pad}) ASSERT_EQ(S_OK, f->SetProperty("OldVersion"));
    // Brings everything up to date first; a pad found out of date later can then only be the work
    // of the upgrade.
    ASSERT_EQ("none", UpdateOf(p.b.Part()).kind);
    KVOISpecVersion_var body(U(p.b.MainBody()));
    ASSERT_TRUE(!!body);
    EXPECT_EQ(0, body->IsCurrentVersion());
    // An unknown version name and a null one are both refused and leave the body at its old
    // version.
    EXPECT_EQ(E_INVALIDARG, body->Upgrade("R18", c.all));
    EXPECT_EQ(E_INVALIDARG, body->Upgrade(nullptr, c.all));
    EXPECT_EQ(0, body->IsCurrentVersion());
    EXPECT_EQ(S_OK, body->Upgrade("Current", c.all));
    EXPECT_EQ(c.bodyCurrent, body->IsCurrentVersion());
    EXPECT_EQ(c.padCurrent, KVOISpecVersion_var(U(p.pad))->IsCurrentVersion());
    // Without the flag the pad is neither upgraded nor put out of date; with it, both happen.
    EXPECT_EQ(c.all ? 0 : 1, p.pad->IsUpToDate());
    EXPECT_EQ(1, KVOISpecVersion_var(U(p.pocket))->IsCurrentVersion());
  }
}

// A block updates the constraints it is given in order; the first failure ends it, those before it
// stay updated and what is not a constraint is passed over.
TEST(KVOMfUpdate, ABlockUpdatesItsConstraintsInOrderUntilOneFails) {
  Part p;
  KVOSpecFeature* bloc = p.b.Add(p.b.Part(), "Bloc", "Bloc.1");
  KVOSpecFeature* first = p.b.Constraint(p.sketch, "Length.1", p.sketch);
  KVOSpecFeature* second = p.b.Constraint(p.sketch, "Length.2", p.sketch);
  KVOSpecFeature* third = p.b.Constraint(p.sketch, "Length.3", p.sketch);
  second->GetUpdateBehaviour() = {Outcome::Failure, "over-constrained"};
  KVOListValKVOBaseUnknown_var constraints;
  // The pad stands first on purpose: it is no constraint, so the block must skip it without
  // failing and without updating it.
  for (KVOSpecFeature* f : {p.pad, first, second, third}) constraints.Append(KVOBaseUnknown_var(U(f)));
  KVOIBloc_var block(U(bloc));
  ASSERT_TRUE(!!block);
  Thrown t;
  KVOTry {
    block->UpdateConstraints(constraints);
  }
  KVOCatch(KVOMfErrUpdate, error) {
    t.feature = Name(error->GetAssociatedFeature().get());
    error->Flush();
  }
  KVOEndTry;
  // Length.1 has been updated by now, Length.2 throws and Length.3 is never reached, which the
  // next checks confirm.
  EXPECT_EQ("Length.2", t.feature);
  EXPECT_TRUE(first->IsUpToDate());
  EXPECT_FALSE(third->IsUpToDate());
  EXPECT_FALSE(p.pad->IsUpToDate());
  second->GetUpdateBehaviour() = {};
  const KVOIDomain_var noDomain;
  // The same list again, with an empty domain: now that the second constraint computes, the block
  // gets through to the third.
  EXPECT_EQ(S_OK, block->UpdateConstraints(constraints, noDomain));
  EXPECT_TRUE(third->IsUpToDate());
  EXPECT_FALSE(KVOIBloc_var(U(p.pad)));
}

// Callers ask and update with an empty domain handle: that is the whole model.
TEST(KVOMfUpdate, AnEmptyDomainAsksAndUpdatesTheWholeModel) {
  Part p;
  const KVOIDomain_var noDomain;
  KVOISpecObject_var fillet(U(p.fillet));
  p.b.Part()->Update();
  // The mark spreads along the chain, so the fillet is out of date although only the sketch was
  // touched.
  p.sketch->MarkOutOfDate();
  EXPECT_EQ(0, fillet->IsUpToDate(noDomain));
  fillet->Update(noDomain);
  EXPECT_EQ(1, fillet->IsUpToDate(noDomain));
  // The fillet alone was updated, and the pocket came with it as its input.
  EXPECT_TRUE(p.pocket->IsUpToDate());
}

// The error display starts only on a feature in error, and ends whatever it was.
TEST(KVOMfUpdate, TheErrorDisplayOfAFeatureInError) {
  Part p;
  KVOIUpdateError_var pocket(U(p.pocket));
  EXPECT_EQ(0, pocket->IsInError());
  // Refused while there is no error, and no trace of a display is left on the feature.
  EXPECT_EQ(E_FAIL, pocket->StartErrorDisplay());
  EXPECT_EQ(0, p.pocket->HasProperty("ErrorDisplayed"));
  p.pocket->GetUpdateBehaviour() = {Outcome::Failure, "no material to remove"};
  EXPECT_EQ("update", UpdateOf(p.b.Part()).kind);
  EXPECT_EQ(1, pocket->IsInError());
  EXPECT_EQ(S_OK, pocket->StartErrorDisplay());
  EXPECT_EQ(1, p.pocket->HasProperty("ErrorDisplayed"));
  EXPECT_EQ(S_OK, pocket->EndErrorDisplay());
  EXPECT_EQ(0, p.pocket->HasProperty("ErrorDisplayed"));
  // Ending a display that is no longer running succeeds too, so callers need not keep track of it.
  EXPECT_EQ(S_OK, pocket->EndErrorDisplay());
}

TEST(KVOMfUpdate, AConstraintGivesItsStatus) {
  Part p;
  KVOSpecFeature* constraint = p.b.Constraint(p.sketch, "Length.1", p.sketch);
  KVOICst_var cst(U(constraint));
  ASSERT_TRUE(!!cst);
  // With no status set, it reads as 0; otherwise the attribute's number is given as it stands.
  EXPECT_EQ(0, cst->GetStatus());
  constraint->SetIntegerAttr("CstStatus", 4);
  EXPECT_EQ(4, cst->GetStatus());
}

TEST(KVOMfUpdate, APadOfSeparateContoursMakesOneSolidEachAndARecomputeReplacesThemAll) {
  struct Case {
    int solids;  // as the document holds it
    int made;
  };
  // The stored number is held between 1 and 16: 0 and -3 give one solid, 2 stays 2, and 1 << 30
  // gives 16. A document with a wild value can thus not make the pad build without end.
  for (const Case& c : {Case{1, 1}, Case{2, 2}, Case{0, 1}, Case{-3, 1}, Case{1 << 30, 16}}) {
    SCOPED_TRACE(c.solids);
    Part p;
    p.pad->SetIntegerAttr("Solids", c.solids);
    p.b.Part()->Update();
    KVOListValKVOBaseUnknown_var geometries;
    ASSERT_EQ(S_OK, KVOISpecObject_var(U(p.pad))->ListObjectsOfClass("KVOGeometry", geometries));
    ASSERT_EQ(c.made, geometries.Size());
    // The pad's result is the first of its solids; the others are reached only through the list.
    EXPECT_EQ(p.pad->GetResult(), geometries[1].get());
    // Each solid is a body of its own, its cells named apart from the others'.
    std::set<std::string> names;
    int cells = 0;
    for (const KVOBaseUnknown_var& geometry : geometries) {
      KVOListValKVOBaseUnknown_var own;
      ASSERT_EQ(S_OK, KVOBody_var(geometry)->GetAllCells(own, -1));
      // A set drops duplicates, so it ends as large as the number of cells only if no name occurs
      // twice, within one solid or between two.
      for (const KVOBaseUnknown_var& cell : own) names.insert(KVOCell_var(cell)->GetCellName());
      cells += own.Size();
    }
    EXPECT_EQ(cells, static_cast<int>(names.size()));
    // A recompute takes every solid it made before out of the geometry.
    KVOGeoContainer* geo = KVOMfModel::GeometryOf(p.pad);
    // Taken after a full update, so the same count after the recompute means that as many objects
    // went out as came in. With two solids, one left behind would already make it larger.
    const size_t held = geo->Count();
    p.pad->MarkOutOfDate();
    p.b.Part()->Update();
    // The handles in the list still hold the old solids, so their tags can be read although the
    // geometry no longer finds them.
    EXPECT_EQ(held, geo->Count());
    for (const KVOBaseUnknown_var& geometry : geometries)
      EXPECT_EQ(nullptr, geo->Find(KVOBody_var(geometry)->GetPersistentTag()));
  }
}
