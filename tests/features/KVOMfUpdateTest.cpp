// The update engine: errors, interruption, cycles, deactivated features, events, depth.
#include <gtest/gtest.h>

#include <cstring>

#include "KVOError.h"
#include "KVOEventSubscriber.h"
#include "KVOIUpdateError.h"
#include "KVOMfErrUpdate.h"
#include "KVOMfModel.h"
#include "KVOMfUpdateEngine.h"
#include "KVOPartBuilder.h"
#include "KVOSpecNewEvents.h"
#include "KVOTestNotifier.h"

namespace {
struct Part {
  KVOPartBuilder b;
  KVOSpecFeature *sketch, *pad, *pocket, *fillet;
  Part() {
    sketch = b.Sketch(b.MainBody(), "Sketch.1");
    pad = b.Pad(b.MainBody(), "Pad.1", sketch);
    pocket = b.Pocket(b.MainBody(), "Pocket.1", sketch);
    fillet = b.Add(b.MainBody(), "Fillet", "Fillet.1");
    KVOMfModel::SetMainInput(fillet, pocket);
    b.SetCurrent(fillet);
  }
};

// Runs an update and answers the error it threw (flushed), or an empty text.
std::string UpdateError(KVOSpecFeature* f, bool* interrupted = nullptr, std::string* failed = nullptr) {
  std::string text;
  KVOTry {
    f->Update();
  }
  KVOCatch(KVOMfErrUpdate, error) {
    text = error->GetMessageText().str();
    if (interrupted) *interrupted = error->IsInterrupted();
    if (failed) {
      KVOISpecObject_var where = error->GetDiagnosticFeature();
      *failed = where ? KVOSpecFeature::From(where.get())->GetAlias().str() : "";
    }
    error->Flush();
  }
  KVOEndTry;
  return text;
}

int g_interruptAfter = -1;
bool CountDown(void*) {
  return g_interruptAfter >= 0 && g_interruptAfter-- == 0;
}
}  // namespace

TEST(KVOMfUpdate, AFailingFeatureRaisesAnUpdateErrorAndKeepsWhatCameBefore) {
  Part p;
  p.pocket->GetUpdateBehaviour().failure = "no material to remove";
  KVOTestNotifierLog().clear();
  std::string failed;
  std::string text = UpdateError(p.b.Part(), nullptr, &failed);
  EXPECT_NE(std::string::npos, text.find("Pocket.1: no material to remove")) << text;
  EXPECT_EQ("Pocket.1", failed);
  EXPECT_TRUE(p.pad->IsUpToDate());
  EXPECT_FALSE(p.pocket->IsUpToDate());
  EXPECT_FALSE(p.fillet->IsUpToDate());
  EXPECT_EQ("IChangeErrorStatus(Pocket.1,1)", KVOTestNotifierLog().back());
  KVOIUpdateError_var access(static_cast<KVOISpecObject*>(p.pocket));
  ASSERT_TRUE(!!access);
  KVOError* kept = access->GetUpdateError();
  ASSERT_NE(nullptr, kept);
  kept->Release();
  // Once the cause is gone the next update clears the error and reports it.
  p.pocket->GetUpdateBehaviour().failure.clear();
  KVOTestNotifierLog().clear();
  EXPECT_EQ("", UpdateError(p.b.Part()));
  EXPECT_EQ(nullptr, access->GetUpdateError());
  const auto& log = KVOTestNotifierLog();
  EXPECT_NE(log.end(), std::find(log.begin(), log.end(), "IChangeErrorStatus(Pocket.1,0)"));
  EXPECT_TRUE(p.b.Part()->IsUpToDate());
}

TEST(KVOMfUpdate, AnInterruptibleFeatureStopsTheUpdateWhenAsked) {
  Part p;
  p.pocket->GetUpdateBehaviour().durationMs = 2000;
  p.pocket->GetUpdateBehaviour().interruptible = true;
  g_interruptAfter = 4;
  KVOMfUpdateEngine::SetInterruptCheck(&CountDown, nullptr);
  bool interrupted = false;
  std::string failed;
  auto start = std::chrono::steady_clock::now();
  std::string text = UpdateError(p.b.Part(), &interrupted, &failed);
  KVOMfUpdateEngine::SetInterruptCheck(nullptr, nullptr);
  EXPECT_TRUE(interrupted) << text;
  EXPECT_EQ("Pocket.1", failed);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1500));
  EXPECT_FALSE(p.pocket->IsUpToDate());
  EXPECT_EQ(0, p.pocket->GetErrorStatus());
}

TEST(KVOMfUpdate, InterruptionIsCheckedBetweenFeatures) {
  Part p;
  g_interruptAfter = 1;
  KVOMfUpdateEngine::SetInterruptCheck(&CountDown, nullptr);
  bool interrupted = false;
  UpdateError(p.b.Part(), &interrupted);
  KVOMfUpdateEngine::SetInterruptCheck(nullptr, nullptr);
  EXPECT_TRUE(interrupted);
  EXPECT_EQ(1, KVOMfUpdateEngine::LastComputedCount());
}

TEST(KVOMfUpdate, ACycleOfInputsIsAnErrorNotAHang) {
  Part p;
  KVOMfModel::SetMainInput(p.pad, p.fillet);
  std::string text = UpdateError(p.b.Part());
  EXPECT_NE(std::string::npos, text.find("cycle")) << text;
}

TEST(KVOMfUpdate, ADeactivatedFeaturePassesItsInputOn) {
  Part p;
  KVOMfModel::SetActivity(p.pocket, false);
  p.b.Part()->Update();
  EXPECT_EQ(p.pad->GetResult(), p.pocket->GetResult());
  EXPECT_NE(p.pad->GetResult(), p.fillet->GetResult());
  EXPECT_TRUE(p.pocket->IsUpToDate());
  // Reactivating makes it and what follows to update.
  KVOMfModel::SetActivity(p.pocket, true);
  EXPECT_FALSE(p.pocket->IsUpToDate());
  EXPECT_FALSE(p.fillet->IsUpToDate());
  EXPECT_FALSE(p.b.Part()->IsUpToDate());
  EXPECT_TRUE(p.pad->IsUpToDate());
}

namespace {
class EventRecorder : public KVOEventSubscriber {
 public:
  void On(KVOCallbackEvent event, void* publisher, KVONotification*, KVOSubscriberData, KVOCallback) {
    KVOSpecFeature* f = KVOSpecFeature::From(static_cast<KVOBaseUnknown*>(publisher));
    seen.push_back(std::string(!std::strcmp(event, KVOSpecNewEvents::UpdateEvent()) ? "update " : "stamp ") +
                   f->GetAlias().str());
  }
  std::vector<std::string> seen;
};
}  // namespace

TEST(KVOMfUpdate, StampComesBeforeAndUpdateAfterEachComputedFeature) {
  Part p;
  KVOClassHandle<EventRecorder> r(new EventRecorder);
  for (KVOSpecFeature* f : {p.pad, p.pocket}) {
    r->AddCallback(static_cast<KVOISpecObject*>(f), KVOSpecNewEvents::UpdateStampEvent(),
                   KVO_CALLBACK_METHOD(EventRecorder::On));
    r->AddCallback(static_cast<KVOISpecObject*>(f), KVOSpecNewEvents::UpdateEvent(),
                   KVO_CALLBACK_METHOD(EventRecorder::On));
  }
  p.pocket->Update();
  EXPECT_EQ((std::vector<std::string>{"stamp Pad.1", "update Pad.1", "stamp Pocket.1", "update Pocket.1"}),
            r->seen);
  EXPECT_EQ(p.pad->GetUpdateStamp(), p.pocket->GetUpdateStamp());
}

TEST(KVOMfUpdate, AVeryLongChainUpdatesWithoutExhaustingTheStack) {
  KVODocument* doc = KVOPartBuilder::BuildChain(50000);
  KVOSpecFeature* part = KVOMfModel::PartOfContainer(doc->GetSpecContainerImpl());
  KVOSpecFeature* last = KVOMfModel::GetCurrentFeature(part);
  last->Update();
  EXPECT_TRUE(last->IsUpToDate());
  EXPECT_EQ(50000 - 4, KVOMfUpdateEngine::LastComputedCount());  // all but the part, the body and two sets
  doc->Release();
}
