// The feature notifiers' base reactions: which refresh notifications reach the part and which tree nodes
// are redrawn for each change report, with and without the visualisation-events mode 4 and the
// parameter-display setting.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "KVOCallbackManager.h"
#include "KVOEventsTestModel.h"
#include "KVOIQXNotifier.h"
#include "KVOMfNotify.h"
#include "KVOMfVisuModes.h"
#include "KVOModify.h"
#include "KVOWoxDisplayParameter.h"
#include "KVOWoxNotifier.h"
#include "KVOZukPartInfrastructureSettingCtrl.h"

using Lines = std::vector<std::string>;

namespace {
// ResetSettings takes no name, so the end of one Setting is not limited to the value it wrote. Do
// not nest two of them and expect the outer value to survive.
struct Setting {
  Setting(const char* name, int value) : _name(name) {
    KVOZukPartInfrastructureSettingCtrl::Instance()->WriteSetting(name, value);
  }
  ~Setting() { KVOZukPartInfrastructureSettingCtrl::Instance()->ResetSettings(); }
  const char* _name;
};

// One report and all it may cause. Both lists are compared whole and in order, so an empty list
// demands that nothing was delivered or redrawn.
struct Report {
  const char* name;
  std::function<void(KVOEventsTestModel&)> report;
  bool mode4;
  bool parameterDisplay;
  Lines notifications;  // what the part hands to its listeners
  Lines redrawn;
};

// The step through KVOISpecObject fixes which base the KVOBaseUnknown pointer is reached by.
KVOBaseUnknown* Unk(KVOSpecFeature* f) {
  return static_cast<KVOISpecObject*>(f);
}
}  // namespace

class KVOMechFeatNotifierTest : public ::testing::Test {
 public:
  static void SetUpTestSuite() { KVOEventsTestModel::WarmUp(); }
};

TEST_F(KVOMechFeatNotifierTest, ReactionsToChangeReports) {
  // Turns a change kind into a report on Point.1. The kind is captured by value because the
  // returned function is called long after this one has ended.
  auto modified = [](KVOQXModify kind) {
    return [kind](KVOEventsTestModel& t) { KVOMfNotify::Modified(Unk(t.point1), kind); };
  };
  // After the name and the report come the mode 4 flag, the parameter-display flag, the deliveries
  // and the redrawn nodes. The display rows differ in the object named: KVOQXDisplayOn names the
  // set, KVOQXDisplayEnd names Point.1 itself.
  const Report reports[] = {
      {"renamed: the node only", modified(KVOQXModifyName), false, false, {}, {"Point.1"}},
      {"renamed in mode 4", modified(KVOQXModifyName), true, false, {}, {"Point.1"}},
      {"immediate change", modified(KVOQXModifyNow), false, false, {"KVOWoxModifyNow Point.1"}, {}},
      {"immediate change in mode 4", modified(KVOQXModifyNow), true, false, {}, {}},
      {"geometry", modified(KVOQXModifyGeometry), false, false, {"KVOWoxModifyGeom Point.1"}, {}},
      {"geometry in mode 4", modified(KVOQXModifyGeometry), true, false, {}, {}},
      {"inputs", modified(KVOQXModifyInputs), false, false, {"KVOModify Point.1"}, {}},
      {"attribute: nothing", modified(KVOQXModifyAttribute), false, false, {}, {}},
      {"constraint refreshes through the part",
       [](auto& t) {
         // The constraint is made inside the report because each row has a new model. The geometry
         // change that gives KVOWoxModifyGeom for a point arrives as a plain KVOModify for a
         // constraint.
         KVOSpecFeature* c = t.builder->Constraint(t.set, "Distance.1", t.point1, t.point2);
         t.Forget();  // the set told of its new child
         KVOMfNotify::Modified(Unk(c), KVOQXModifyGeometry);
       },
       false,
       false,
       {"KVOModify Distance.1"},
       {}},
      {"deleted",
       [](auto& t) { KVOMfNotify::Deleted(Unk(t.point1)); },
       false,
       false,
       {"KVODelete Point.1"},
       {}},
      {"deleted in mode 4",
       [](auto& t) { KVOMfNotify::Deleted(Unk(t.point1)); },
       true,
       false,
       {"KVODelete Point.1"},
       {}},
      {"hidden",
       [](auto& t) { KVOMfNotify::HideStatus(Unk(t.point1), 1); },
       false,
       false,
       {"KVOModifyShowAttribut Point.1"},
       {"Point.1"}},
      {"hidden in mode 4",
       [](auto& t) { KVOMfNotify::HideStatus(Unk(t.point1), 1); },
       true,
       false,
       {},
       {"Point.1"}},
      {"activity",
       [](auto& t) { KVOMfNotify::Activity(Unk(t.point1), 0); },
       false,
       false,
       {"KVOModify Point.1"},
       {"Point.1"}},
      {"error status",
       [](auto& t) { KVOMfNotify::ErrorStatus(Unk(t.point1), 1); },
       false,
       false,
       {"KVOModify Point.1"},
       {"Point.1"}},
      {"visualisation status of a non-body",
       [](auto& t) { KVOMfNotify::VisuStatus(Unk(t.point1), 1); },
       false,
       false,
       {},
       {}},
      {"display of a parameter: shown by the element's visualisation parent",
       [](auto& t) { KVOMfNotify::Display(Unk(t.point1), Unk(t.point2), KVOQXDisplayOn); },
       false,
       false,
       {"KVOWoxDisplayParameter Geometrical Set.1"},
       {}},
      {"end of display",
       [](auto& t) { KVOMfNotify::Display(Unk(t.point1), Unk(t.point2), KVOQXDisplayEnd); },
       false,
       false,
       {"KVOWoxDisplayParameter Point.1"},
       {}},
      {"end of display while parameters are shown",
       [](auto& t) { KVOMfNotify::Display(Unk(t.point1), Unk(t.point2), KVOQXDisplayEnd); },
       false,
       true,
       {},
       {}},
      {"display in mode 4",
       [](auto& t) { KVOMfNotify::Display(Unk(t.point1), Unk(t.point2), KVOQXDisplayOn); },
       true,
       false,
       {},
       {}},
      {"destroyed topology without body",
       [](auto& t) { KVOMfNotify::DestroyedBody(Unk(t.point1), nullptr); },
       false,
       false,
       {},
       {}},
  };
  for (const Report& r : reports) {
    SCOPED_TRACE(r.name);
    KVOEventsTestModel t;
    // No idle work is run before the comparison, so a buffered notification would be missing from
    // the log.
    t.Events()->SetBufferingMode(KVOMechPartModelEvent::Immediate);
    KVOEventsTestForgetRedrawn();
    {
      // The mode is set after the model is built, so it covers the report alone. It is global and
      // has to go back to 0, or the next row would start in mode 4.
      KVOMfVisuModes::SetVisuEventsMode(r.mode4 ? 4 : 0);
      Setting parameters("ParametersInGeometry", r.parameterDisplay ? 1 : 0);
      r.report(t);
      KVOMfVisuModes::SetVisuEventsMode(0);
    }
    // Checked outside the block, once the mode and the setting are back to their defaults.
    EXPECT_EQ(r.notifications, t.log->Lines());
    EXPECT_EQ(r.redrawn, KVOEventsTestRedrawn());
  }
}

TEST_F(KVOMechFeatNotifierTest, TheDisplayModeCarriedFollowsTheReport) {
  for (auto [mode, carried] :
       {std::pair{KVOQXDisplayOn, 1u}, {KVOQXDisplayOther, 2u}, {KVOQXDisplayEnd, 2u}}) {
    KVOEventsTestModel t;
    t.Events()->SetBufferingMode(KVOMechPartModelEvent::Immediate);
    // Zero is none of the expected values, so a display notification that never arrives fails the
    // test too.
    unsigned seen = 0;
    // The mode has to be read during delivery, because the log keeps the names of a display
    // notification but not its mode.
    t.log->onDelivered = [&](const KVONotification& n) {
      if (auto* d = dynamic_cast<const KVOWoxDisplayParameter*>(&n)) seen = d->GetDisplayMode();
    };
    KVOMfNotify::Display(Unk(t.point1), Unk(t.point2), mode);
    EXPECT_EQ(carried, seen);
  }
}

TEST_F(KVOMechFeatNotifierTest, TheDisplayOfANullObjectFails) {
  KVOEventsTestModel t;
  KVOIQXNotifier_var notifier(Unk(t.point1));
  ASSERT_TRUE(notifier);
  // KVOQXDisplayOn is a mode that delivers for a real object, so the failure here comes from the
  // null.
  EXPECT_EQ(E_FAIL, notifier->IChangeDisplayStatus(nullptr, KVOQXDisplayOn));
  // A body reports no main input.
  EXPECT_EQ(E_FAIL, KVOIQXNotifier_var(Unk(t.body))->IChangeMainInput(nullptr, nullptr));
}

// The command availability follows every change of the current feature, in every mode; the same
// feature twice changes nothing.
TEST_F(KVOMechFeatNotifierTest, AChangeOfCurrentRedrawsBothNodesAndTellsTheCommands) {
  // Counts calls and ignores what they carry, which is enough to tell one announcement from none
  // or two.
  struct Subscriber : KVOEventSubscriber {
    int calls = 0;
    void On(KVOCallbackEvent, void*, KVONotification*, KVOSubscriberData, KVOCallback) { ++calls; }
  };
  for (int mode : {0, 4}) {
    SCOPED_TRACE(mode);
    KVOEventsTestModel t;
    t.Events()->SetBufferingMode(KVOMechPartModelEvent::Immediate);
    Subscriber commands;
    // Subscribes on the part itself, to the command availability connexion, and not on the
    // dispatcher that the model's log listens to.
    commands.AddCallback(Unk(t.part), KVOWoxNotifier::CommandAvailability(),
                         KVO_CALLBACK_METHOD(Subscriber::On));
    KVOIQXNotifier_var notifier(Unk(t.part));
    // Stands before the mode is set, since a failed assertion leaves the test at once and would
    // otherwise leave mode 4 on for later tests.
    ASSERT_TRUE(notifier);
    KVOEventsTestForgetRedrawn();
    KVOMfVisuModes::SetVisuEventsMode(mode);
    // The same feature as old and new comes first, so the counts below need no reset: 0 after this
    // call, 1 after the real change.
    notifier->IChangeCurrent(t.point1, t.point1);
    EXPECT_EQ(0, commands.calls);
    EXPECT_TRUE(KVOEventsTestRedrawn().empty());
    notifier->IChangeCurrent(t.point1, t.point2);
    KVOMfVisuModes::SetVisuEventsMode(0);
    EXPECT_EQ(1, commands.calls);
    // The node of the former current feature is redrawn before that of the new one.
    EXPECT_EQ((Lines{"Point.1", "Point.2"}), KVOEventsTestRedrawn());
    // The subscriber is destroyed before the model, being declared after it, so its callback is
    // taken off the part first.
    commands.RemoveSubscriberCallbacks(Unk(t.part));
  }
}

// A change of an imported feature's inputs puts the constraints on the element it imports out of date;
// a change of its geometry alone does not.
TEST_F(KVOMechFeatNotifierTest, AChangeOfAnImportsInputsTellsTheImportedElementsConstraints) {
  for (auto [kind, outOfDate] : {std::pair{KVOQXModifyInputs, true}, {KVOQXModifyGeometry, false}}) {
    KVOEventsTestModel t;
    KVOSpecFeature* import = t.builder->Add(t.set, "MechanicalImport", "Import.1");
    ASSERT_NE(nullptr, import);
    ASSERT_EQ(S_OK, import->SetFeatureAttr("ImportedElement", t.point1));
    KVOSpecFeature* distance = t.builder->Constraint(t.set, "Distance.1", t.point1, t.point2);
    // Brings the constraint up to date first, so that being out of date at the end can only come
    // from the report below.
    distance->Update();
    ASSERT_TRUE(distance->IsUpToDate());
    // The report names the import, which the constraint does not use: the two are linked only
    // through Point.1, the imported element. Buffering is still on and no idle work follows, so
    // the constraint must be out of date as soon as the call returns.
    KVOMfNotify::Modified(Unk(import), kind);
    EXPECT_EQ(outOfDate, !distance->IsUpToDate()) << kind;
  }
}
