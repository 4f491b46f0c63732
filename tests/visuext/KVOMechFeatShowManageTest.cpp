/*
 * Checks the temporary show of a feature, and the two questions that decide who manages its
 * display: whether its father shows it, and whether a body or set manages a given input. A
 * temporary show is a cycle: SetTemporaryShow keeps the old value and writes the new one, and
 * RestoreShow writes the old one back and ends the cycle. ShowOf reads the stored value, while
 * ShowLog collects the changes that reach the model events, so a test can tell a silent write from
 * an announced one. KVOTestRefusingProperties makes writes fail on demand.
 */
#include <cstdlib>
#include <string>
#include <vector>

#include "KVOCallOnExit.h"
#include "KVOError.h"
#include "KVOEventSubscriber.h"
#include "KVOExtIVisProperties.h"
#include "KVOI3DGeoVisu.h"
#include "KVOIModelEvents.h"
#include "KVOIVisProperties.h"
#include "KVOIZukShowManage.h"
#include "KVOModifyShowAttribut.h"
#include "KVONotificationDispatcher.h"
#include "KVOTestEnvironment.h"
#include "KVOVisuTestModel.h"

namespace {
KVOIZukShowManage_var ShowManageOf(KVOSpecFeature* f) {
  return KVOIZukShowManage_var(Unk(f));
}

int ShowOf(KVOSpecFeature* f) {
  KVOVisPropertiesValues values;
  // Stays -1 when the feature has no vis properties or the read fails, which keeps a failure apart
  // from the values 0, 1 and 2 used here.
  int show = -1;
  KVOIVisProperties_var properties(Unk(f));
  if (properties && SUCCEEDED(properties->GetProperties(values, KVOVPShow, KVOVPGlobalType)))
    values.GetShowAttr(show);
  return show;
}

void SetShow(KVOSpecFeature* f, int show) {
  KVOVisPropertiesValues values;
  values.SetShowAttr(show);
  // Writes past the show manager, as any other code could while a temporary show is pending. The
  // feature must have vis properties, since the interface is used without a test.
  KVOIVisProperties_var(Unk(f))->SetProperties(values, KVOVPShow, KVOVPGlobalType);
}

// Another library's vis properties, whose writes fail (1) or raise a platform error (2) as the feature's
// attribute "Refuse" says.
class KVOTestRefusingProperties : public KVOExtIVisProperties {
  KVO_DECLARE_CLASS
 public:
  HRESULT SetProperties(KVOVisPropertiesValues& values, KVOVisPropertyType type, int geomType) override {
    // With 0 no case matches and the base class does the write, so a test can turn the refusal on
    // and off on the same feature.
    switch (KVOSpecFeature::From(ExtendedObject())->GetIntegerAttr("Refuse")) {
      case 1:
        return E_FAIL;
      case 2:
        KVOThrow(new KVOError(KVOUnicodeString("refused")));
    }
    return KVOExtIVisProperties::SetProperties(values, type, geomType);
  }
};
KVO_IMPLEMENT_EXTENSION(KVOTestRefusingProperties, DataExtension, KVOExtIVisProperties, "KVOTestRefusingShow")
KVO_BOA(KVOIVisProperties, KVOTestRefusingProperties)

// The show changes the element's model events pass on.
class ShowLog : public KVOEventSubscriber {
 public:
  explicit ShowLog(KVOSpecFeature* f) : _events(Unk(f)) {
    if (!_events) return;
    _events->GetDispatcher();
    AddCallback(_events, KVONotificationDispatcher::GetConnexion(), KVO_CALLBACK_METHOD(ShowLog::On));
  }
  ~ShowLog() override {
    // Ends the subscription before the log goes away, so that no event calls a dead object. The
    // tests declare the log after the part builder, so the log is destroyed first.
    if (_events) RemoveSubscriberCallbacks(_events);
  }
  void On(KVOCallbackEvent, void*, KVONotification* notification, KVOSubscriberData, KVOCallback) {
    if (auto* show = dynamic_cast<KVOModifyShowAttribut*>(notification))
      shows.push_back(show->GetShowAttribut());
  }
  std::vector<int> shows;

 private:
  KVOIModelEvents_var _events;
};
}  // namespace

TEST(KVOMechFeatShowManage, ATemporaryShowIsPendingUntilRestored) {
  KVOPartBuilder b;
  KVOSpecFeature* point = b.Point(b.Set("GS.1", false), "Point.1", 0, 0, 0);
  KVOIZukShowManage_var manage = ShowManageOf(point);
  ASSERT_TRUE(!!manage);
  ShowLog log(point);
  // Nothing is pending yet, so there is nothing to restore.
  EXPECT_EQ(E_FAIL, manage->RestoreShow());
  EXPECT_EQ(S_OK, manage->SetTemporaryShow(1, 1));
  EXPECT_EQ(1, ShowOf(point));
  // A second temporary show is refused while the first is pending; accepting it would replace the
  // saved 0 with 1, and the original value would be lost.
  EXPECT_EQ(E_FAIL, manage->SetTemporaryShow(0, 1));
  EXPECT_EQ(1, ShowOf(point));
  EXPECT_EQ(S_OK, manage->RestoreShow());
  EXPECT_EQ(0, ShowOf(point));
  EXPECT_EQ((std::vector<int>{1, 0}), log.shows);
  EXPECT_EQ(E_FAIL, manage->RestoreShow());
  // The cycle starts again.
  EXPECT_EQ(S_OK, manage->SetTemporaryShow(1, 0));
  EXPECT_EQ(S_OK, manage->RestoreShow());
  // The second cycle adds a single 0: its SetTemporaryShow passed 0 as second argument and its
  // change to 1 is not logged, while the restore is.
  EXPECT_EQ((std::vector<int>{1, 0, 0}), log.shows);
}

TEST(KVOMechFeatShowManage, TheSameShowWritesNothingYetIsPending) {
  KVOPartBuilder b;
  KVOSpecFeature* point = b.Point(b.Set("GS.1", false), "Point.1", 0, 0, 0);
  ShowLog log(point);
  // The point's show is 0 already, so no change is announced, yet RestoreShow succeeds, which it
  // does not do without a pending show.
  EXPECT_EQ(S_OK, ShowManageOf(point)->SetTemporaryShow(0, 1));
  EXPECT_EQ(S_OK, ShowManageOf(point)->RestoreShow());
  EXPECT_EQ(std::vector<int>{}, log.shows);
}

TEST(KVOMechFeatShowManage, RestoringPutsBackWhatTheShowWasBeforeAnyChangeSince) {
  KVOPartBuilder b;
  KVOSpecFeature* point = b.Point(b.Set("GS.1", false), "Point.1", 0, 0, 0);
  ShowLog log(point);
  EXPECT_EQ(S_OK, ShowManageOf(point)->SetTemporaryShow(2, 1));
  EXPECT_EQ(2, ShowOf(point));
  EXPECT_EQ(std::vector<int>{}, log.shows);
  SetShow(point, 1);
  EXPECT_EQ(S_OK, ShowManageOf(point)->RestoreShow());
  // The value comes from the moment of SetTemporaryShow: the show went 0, 2, 1 and returns to 0,
  // not to 2.
  EXPECT_EQ(0, ShowOf(point));
  // Neither the temporary 2 nor the direct write of 1 appears in the log, just the restore.
  EXPECT_EQ(std::vector<int>{0}, log.shows);
}

TEST(KVOMechFeatShowManage, ASketchIsShownByAFatherWithAVisualisation) {
  KVOPartBuilder b;
  // A body's visualisation shows the sketches in it.
  KVOSpecFeature* sketch = b.Sketch(b.MainBody(), "Sketch.1");
  EXPECT_EQ(1, ShowManageOf(sketch)->IsShownByFather());
  KVOSpecFeature* pad = b.Pad(b.MainBody(), "Pad.1", sketch);
  EXPECT_EQ(1, ShowManageOf(pad)->IsShownByFather());
  // A shape feature's rep shows its result, not a sketch under it that leads nowhere current.
  KVOSpecFeature* inner = b.Sketch(pad, "Sketch.2");
  // Has the pad build its rep first, so the answer below is for a father that is already
  // displayed.
  KVOI3DGeoVisu_var(Unk(pad))->GiveRep();
  EXPECT_EQ(0, ShowManageOf(inner)->IsShownByFather());
  // A sketch whose father has no 3D visualisation (a block of constraints has none).
  KVOSpecFeature* block = b.Add(b.Part(), "Bloc", "Bloc.1");
  EXPECT_EQ(0, ShowManageOf(b.Sketch(block, "Sketch.3"))->IsShownByFather());
}

TEST(KVOMechFeatShowManage, WhichInputsOfABodyOrSetAreManaged) {
  KVOPartBuilder b;
  KVOSpecFeature* set = b.Set("GS.1", false);
  KVOSpecFeature* body = b.MainBody();
  KVOSpecFeature* usedInSet = b.Point(set, "Point.1", 0, 0, 0);
  KVOSpecFeature* filleted = b.Point(set, "Point.2", 0, 0, 0);
  KVOSpecFeature* unused = b.Point(set, "Point.3", 0, 0, 0);
  // The "Inputs" attribute makes the pad a user of the point; the answers below depend on which
  // feature uses an input and where that user lies.
  b.Pad(set, "Pad.InSet", nullptr)->SetFeatureAttr("Inputs", usedInSet);
  b.Add(set, "Fillet", "Fillet.InSet")->SetFeatureAttr("Inputs", filleted);
  KVOSpecFeature* usedInBody = b.Point(set, "Point.4", 0, 0, 0);
  b.Pad(body, "Pad.InBody", nullptr)->SetFeatureAttr("Inputs", usedInBody);
  KVOSpecFeature* constraint = b.Constraint(set, "Constraint.1", usedInSet);
  KVOSpecFeature* solid = b.Add(set, "GSMSolid", "Solid.1");
  b.Pad(set, "Pad.OnSolid", nullptr)->SetFeatureAttr("Inputs", solid);

  // Point.1 feeds a pad in the same set, so the set leaves it alone. Inputs used by a fillet, by a
  // pad in the body or by nothing stay managed.
  EXPECT_EQ(0, ShowManageOf(set)->IsElementToManage(Unk(usedInSet)));
  EXPECT_EQ(1, ShowManageOf(set)->IsElementToManage(Unk(filleted)));
  EXPECT_EQ(1, ShowManageOf(set)->IsElementToManage(Unk(unused)));
  EXPECT_EQ(1, ShowManageOf(set)->IsElementToManage(Unk(usedInBody)));
  EXPECT_EQ(0, ShowManageOf(set)->IsElementToManage(Unk(constraint)));
  EXPECT_EQ(1, ShowManageOf(set)->IsElementToManage(Unk(solid)));
  // Asked of a point, which is neither body nor set, the answer is 1.
  EXPECT_EQ(1, ShowManageOf(usedInSet)->IsElementToManage(Unk(unused)));

  // Bodies analyse their users only when hybrid bodies are taken as sets.
  EXPECT_EQ(1, ShowManageOf(body)->IsElementToManage(Unk(usedInBody)));
  setenv("QX_HB_AS_B", "", 1);
  // Runs on each way out of the test, so that later tests do not see the variable.
  KVOCallOnExit unset([] { unsetenv("QX_HB_AS_B"); });
  // The check builds its own part, as nothing is captured from this process, and reports back by a
  // text that describes the failure.
  KVOExpectInFreshProcess([] {
    KVOPartBuilder b;
    KVOSpecFeature* point = b.Point(b.Set("GS.1", false), "Point.1", 0, 0, 0);
    b.Pad(b.MainBody(), "Pad.1", nullptr)->SetFeatureAttr("Inputs", point);
    const int managed = ShowManageOf(b.MainBody())->IsElementToManage(Unk(point));
    return managed == 0 ? std::string() : "a body's input used by its shape feature is managed";
  });
}

TEST(KVOMechFeatShowManage, AFailedWriteLeavesTheFeatureFreeForTheNextShow) {
  KVOEnsureTestTypes("KVOMechFeatShowManageTest", {{"KVOTestRefusingShow", "MechanicalFeature"}});
  for (int refusal : {1, 2}) {
    SCOPED_TRACE(refusal == 1 ? "a failing write" : "a write that raises");
    KVOPartBuilder b;
    KVOSpecFeature* f = b.Add(b.Set("GS.1", false), "KVOTestRefusingShow", "Refusing.1");
    KVOIZukShowManage_var manage = ShowManageOf(f);
    ASSERT_TRUE(!!manage);
    f->SetIntegerAttr("Refuse", refusal);
    // Both kinds of refusal must come out as the same E_FAIL; the raised error may not escape the
    // manager.
    EXPECT_EQ(E_FAIL, manage->SetTemporaryShow(1, 1));
    // The failed write left nothing pending, so the next SetTemporaryShow is accepted once writes
    // work again.
    EXPECT_EQ(E_FAIL, manage->RestoreShow());
    f->SetIntegerAttr("Refuse", 0);
    EXPECT_EQ(S_OK, manage->SetTemporaryShow(1, 1));
    f->SetIntegerAttr("Refuse", refusal);
    EXPECT_EQ(E_FAIL, manage->RestoreShow());
    // A failed restore keeps the temporary value and the pending state, so the same RestoreShow
    // can be repeated and then brings back 0.
    EXPECT_EQ(1, ShowOf(f));
    f->SetIntegerAttr("Refuse", 0);
    EXPECT_EQ(S_OK, manage->RestoreShow());
    EXPECT_EQ(0, ShowOf(f));
  }
}
