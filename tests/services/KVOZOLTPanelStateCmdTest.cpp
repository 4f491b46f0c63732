// A panel command of two panel states on a pad, driven through its panel: OK with the update check,
// Apply and Preview, Cancel and the window's close box, and a cancel from outside.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "KVOApplication.h"
#include "KVOBaseUnknown_WR.h"
#include "KVOCommandSelector.h"
#include "KVODialogAgent.h"
#include "KVODlgDialog.h"
#include "KVODlgNotification.h"
#include "KVODlgPushButton.h"
#include "KVOError.h"
#include "KVOFrmEditor.h"
#include "KVOIUpdateError.h"
#include "KVOPartBuilder.h"
#include "KVOZOLTPanelStateCmd.h"

namespace {
// Goes through the KVOISpecObject base, so the same feature gives the same KVOBaseUnknown pointer
// wherever this file passes one.
KVOBaseUnknown* Unk(KVOSpecFeature* f) {
  return static_cast<KVOISpecObject*>(f);
}

// A null state gives "(none)", so a comparison with a missing state fails with readable text
// instead of dereferencing null.
std::string NameOf(KVODialogState* state) {
  return state ? state->GetName().c_str() : "(none)";
}

// Panel states "A" (initial) and "B"; the panel's "Next" button goes from A to B. Preview updates the
// pad, so a failing pad keeps an update error; each action is logged.
class TwoPanelCommand : public KVOZOLTPanelStateCmd {
 public:
  // Without a panel the constructor returns early and panel and next keep their null initializers;
  // BuildGraph and GetPanel then see null. The mode goes straight to the base class: with 1, OK
  // checks for an update error first, with 0 it does not.
  TwoPanelCommand(int mode, KVOSpecFeature* pad, std::vector<std::string>* log, bool withPanel)
      : KVOZOLTPanelStateCmd("TwoPanelCommand", 0, KVOCommandModeExclusive, mode), log(log) {
    // Set before the early return, so the command has its feature with or without a panel.
    // PreviewAction gets the pad back through GiveMyFeature, and UpdateOKAction counts it as the
    // one feature.
    _currentFeature = Unk(pad);
    if (!withPanel) return;
    unsigned int buttons = KVODlgDialog::OKCancel | KVODlgDialog::ApplyButton | KVODlgDialog::PreviewButton;
    panel = new KVODlgDialog(nullptr, "TwoPanel", buttons);
    panel->SetFather(this);
    next = new KVODlgPushButton(panel, "Next");
  }

  KVODlgDialog* GetPanel() override { return panel; }
  // The base graph is built first. The states are then asked for by name, and the agent and
  // transition can be added only once both exist.
  void BuildGraph() override {
    KVOZOLTPanelStateCmd::BuildGraph();
    a = GetInitialPanelState("A");
    b = AddPanelState("B");
    // Without a panel both states are null, and so is next; going on would dereference a null
    // state.
    if (!a || !b) return;
    auto* toB = new KVODialogAgent("Next");
    toB->AcceptOnNotify(next, KVODlgNotification::Activate);
    // The agent belongs to A alone, so "Next" leads from A to B and B has no transition of its own
    // added here.
    a->AddDialogAgent(toB);
    // The condition names the agent: Apply or Preview pressed in A also activates an agent, but
    // not this one, so the command does not slip into B.
    AddTransition(a, b, IsLastModifiedAgentCondition(toB));
  }

  bool OkAction(void* data) override {
    log->push_back("ok");
    return KVOZOLTPanelStateCmd::OkAction(data);
  }
  bool ApplyAction(void*) override {
    log->push_back("apply");
    return true;
  }
  bool CancelAction(void*) override {
    log->push_back("cancel");
    return true;
  }
  // A failed update is thrown, caught and flushed here, so the action still returns true and the
  // command stays in its state. What remains is the error on the pad, which a later OK finds in
  // mode 1.
  bool PreviewAction(void*) override {
    log->push_back("preview");
    KVOISpecObject_var pad = GiveMyFeature();
    KVOTry {
      pad->Update();
    }
    KVOCatch(KVOError, error) {
      error->Flush();
    }
    KVOEndTry;
    return true;
  }
  // Runs on entry to A, both at the start and when OK sends the command back there, so "first" in
  // the log marks an entry into the initial state.
  bool EnterFirstStateAction(void*) override {
    log->push_back("first");
    return true;
  }
  bool UpdateOKAction(void* data) override {
    log->push_back("validated " + std::to_string(GiveMyFeatures().Size()));
    return KVOZOLTPanelStateCmd::UpdateOKAction(data);
  }
  // GetOKState is read before the base call, while it still holds the state that OK left; after
  // the press has been handled the tests find it null again.
  bool UpdateKOAction(void* data) override {
    log->push_back("back to " + NameOf(GetOKState()));
    return KVOZOLTPanelStateCmd::UpdateKOAction(data);
  }

  std::vector<std::string>* log;
  KVODlgDialog* panel = nullptr;
  KVODlgPushButton* next = nullptr;
  KVODialogState *a = nullptr, *b = nullptr;
};

struct PanelCommandTest : ::testing::Test {
  // The weak reference tells whether the command still exists, since several tests have already
  // let it be destroyed and the raw pointer would dangle. RunIdle then carries out the delayed
  // destructions while app, a member, is still alive.
  ~PanelCommandTest() override {
    if (!weak.IsNull()) command->RequestDelayedDestruction();
    selector.RequestDelayedDestruction();
    app.RunIdle();
  }
  // The weak reference is taken before the start, because a command can already end inside
  // StartCommand, as the one without a panel does.
  void Start(int mode, bool withPanel = true) {
    command = new TwoPanelCommand(mode, pad, &log, withPanel);
    weak = command;
    selector.StartCommand(command);
  }
  // The pad fails its updates until Repair.
  void Break() {
    // The preview is what makes the failure real: it runs Update on the pad. It also leaves
    // "preview" in the log, so callers clear the log before pressing OK.
    pad->GetUpdateBehaviour() = {KVOSpecFeature::UpdateBehaviour::Outcome::Failure, "no profile"};
    command->panel->PressPreview();
    ASSERT_FALSE(pad->IsUpToDate());
  }
  // Clears the failing behaviour and the stored error but runs no update, so the pad stays out of
  // date until something updates it.
  void Repair() {
    pad->GetUpdateBehaviour() = {};
    KVOIUpdateError_var(Unk(pad))->UnsetUpdateError();
  }
  std::string State() { return NameOf(command->GetCurrentState()); }
  // Reads the command itself, so it must be called before RunIdle once the command has ended.
  KVOStateCommand::EndKind End() { return command->GetEndKind(); }

  // Declared first, so the application is made before the other members and destroyed after them.
  // The sketch and pad initializers likewise need the builder above them.
  KVOApplication app;
  KVOPartBuilder b;
  KVOSpecFeature* sketch = b.Sketch(b.MainBody(), "Sketch.1");
  KVOSpecFeature* pad = b.Pad(b.MainBody(), "Pad.1", sketch);
  KVOCommandSelector& selector = *new KVOCommandSelector;
  std::vector<std::string> log;
  TwoPanelCommand* command = nullptr;
  KVOBaseUnknown_WR weak;
};
}  // namespace

TEST_F(PanelCommandTest, StartsInItsInitialPanelStateThroughItsEntryAction) {
  Start(1);
  EXPECT_EQ("A", State());
  EXPECT_EQ((std::vector<std::string>{"first"}), log);
  EXPECT_EQ(KVODialog::Shown, command->panel->GetVisibility());
  EXPECT_EQ(nullptr, command->GetOKState());
  EXPECT_EQ("UpdateState", NameOf(command->GetUpdateState()));
}

TEST_F(PanelCommandTest, WithAnUpdateErrorOkReturnsToThePanelStateItLeft) {
  Start(1);
  Break();
  // Moving to B first makes the test telling: from A, a return to the initial state and a return
  // to the state left would look the same.
  command->next->Press();
  ASSERT_EQ("B", State());
  log.clear();
  command->panel->PressOK();
  EXPECT_EQ((std::vector<std::string>{"ok", "back to B"}), log) << "B is returned to, not A";
  EXPECT_EQ("B", State());
  EXPECT_EQ(KVOStateCommand::Running, End());
  EXPECT_EQ(nullptr, command->GetOKState());

  // Once the error is cleared, OK ends and the pad is validated, which brings it up to date.
  Repair();
  ASSERT_FALSE(pad->IsUpToDate());
  log.clear();
  command->panel->PressOK();
  EXPECT_EQ((std::vector<std::string>{"ok", "validated 1"}), log);
  EXPECT_EQ(KVOStateCommand::Completed, End());
  EXPECT_EQ(nullptr, command->GetOKState());
  EXPECT_TRUE(pad->IsUpToDate());
  EXPECT_EQ(KVODialog::Hidden, command->panel->GetVisibility());
  // The ended command is destroyed at idle time, which is why its end kind and panel could still
  // be read above.
  app.RunIdle();
  EXPECT_TRUE(weak.IsNull());
}

TEST_F(PanelCommandTest, OkFromTheInitialStateReturnsThere) {
  Start(1);
  Break();
  log.clear();
  command->panel->PressOK();
  // Returning to A enters it again, so the entry action is logged a third time in this run's
  // sequence, after "ok" and "back to A".
  EXPECT_EQ((std::vector<std::string>{"ok", "back to A", "first"}), log);
  EXPECT_EQ("A", State());
}

TEST_F(PanelCommandTest, ModeZeroEndsOnOkWhateverTheUpdateError) {
  Start(0);
  Break();
  log.clear();
  command->panel->PressOK();
  // The stored error is not looked at in mode 0: the log goes from "ok" to "validated 1" with no
  // "back to", and the command completes although the update fails again.
  EXPECT_EQ((std::vector<std::string>{"ok", "validated 1"}), log);
  EXPECT_EQ(KVOStateCommand::Completed, End());
  EXPECT_FALSE(pad->IsUpToDate()) << "the pad still fails";
}

TEST_F(PanelCommandTest, ApplyAndPreviewLoopOnTheirState) {
  Start(1);
  command->next->Press();
  log.clear();
  command->panel->PressApply();
  command->panel->PressPreview();
  command->panel->PressApply();
  // No "first" or "back to" appears between the three actions: the loop goes back to B, not
  // through A or the OK check.
  EXPECT_EQ((std::vector<std::string>{"apply", "preview", "apply"}), log);
  EXPECT_EQ("B", State());
  EXPECT_EQ(KVOStateCommand::Running, End());
  EXPECT_EQ(nullptr, command->GetOKState());
  EXPECT_TRUE(pad->IsUpToDate()) << "the preview updated the pad";
}

TEST_F(PanelCommandTest, CancelAndTheCloseBoxEndTheCommandWhichIsReleased) {
  struct Case {
    const char* name;
    std::function<void(TwoPanelCommand*)> act;
  };
  const Case cases[] = {
      {"Cancel", [](TwoPanelCommand* c) { c->panel->PressCancel(); }},
      {"close box", [](TwoPanelCommand* c) { c->panel->CloseWindow(); }},
      {"close box in B",
       [](TwoPanelCommand* c) {
         c->next->Press();
         c->panel->CloseWindow();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each round starts a new command on the same selector and pad, which works because the round
    // before ended its command and ran idle.
    Start(1);
    log.clear();
    c.act(command);
    EXPECT_EQ((std::vector<std::string>{"cancel"}), log) << "one cancel action";
    EXPECT_EQ(KVOStateCommand::Cancelled, End());
    EXPECT_EQ(0, command->IsActive());
    EXPECT_EQ(nullptr, selector.GetActivatedCommand());
    EXPECT_EQ(KVODialog::Hidden, command->panel->GetVisibility());
    app.RunIdle();
    EXPECT_TRUE(weak.IsNull()) << "the command is released";
  }
}

TEST_F(PanelCommandTest, CancelFromOutsideCallsTheCancelActionAndReleasesTheCommand) {
  // A selector that goes cancels from outside the command it runs.
  auto* own = new KVOCommandSelector;
  // Built by hand, since Start would hand the command to the fixture's selector and this test
  // destroys the selector that runs it.
  command = new TwoPanelCommand(1, pad, &log, true);
  weak = command;
  own->StartCommand(command);
  log.clear();
  own->RequestDelayedDestruction();
  app.RunIdle();
  EXPECT_EQ((std::vector<std::string>{"cancel"}), log);
  EXPECT_TRUE(weak.IsNull());
}

TEST_F(PanelCommandTest, WithoutAPanelThereAreNoPanelStates) {
  Start(1, false);
  EXPECT_EQ(nullptr, command->a);
  EXPECT_EQ(nullptr, command->b);
  EXPECT_EQ(nullptr, command->GetInitialState());
  EXPECT_EQ(KVOStateCommand::Completed, End()) << "nothing to wait for";
  EXPECT_TRUE(log.empty());
}

TEST_F(PanelCommandTest, PanelStatesMakeTheFourButtonAgents) {
  Start(1);
  std::vector<std::string> agents;
  for (int i = 1; i <= command->a->GetAgentCount(); ++i) {
    KVODialogAgent* agent = command->a->GetAgent(i);
    agents.push_back(std::string(agent->GetName().c_str()) + ":" + std::to_string(agent->GetBehavior()) +
                     ":" + std::to_string(agent->GetMode()));
  }
  // Each entry is name:behavior:mode. The four button agents come with the panel state, so they
  // precede "Next", which BuildGraph adds to A afterwards.
  EXPECT_EQ((std::vector<std::string>{"Ok:32:3", "Cancel:0:3", "Apply:32:3", "Preview:32:3", "Next:0:3"}),
            agents);
}

TEST_F(PanelCommandTest, ResourcesAreThoseOfThePanelCommandAtLevelZero) {
  Start(1);
  EXPECT_EQ("KVOZOLTPanelStateCmd", std::string(command->GetResourceFilename(0).c_str()));
  EXPECT_EQ("KVOZOLTPanelStateCmd", std::string(command->GetResourceClass(0).c_str()));
  EXPECT_EQ(0, command->IsOtherResourceFile(0));
  // Above, the state command's own answers one level down.
  EXPECT_EQ(std::string(command->KVOStateCommand::GetResourceFilename(0).c_str()),
            std::string(command->GetResourceFilename(1).c_str()));
  EXPECT_EQ("", std::string(command->GetResourceFilename(2).c_str()));
}
