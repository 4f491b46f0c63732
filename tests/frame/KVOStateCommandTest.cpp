// A state command walked through its states by scripted notifications of its panel and of picks.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "KVOApplication.h"
#include "KVOBaseUnknown_WR.h"
#include "KVOCommandSelector.h"
#include "KVOCustomizableState.h"
#include "KVODlgDialog.h"
#include "KVODlgNotification.h"
#include "KVOFrameTestObjects.h"
#include "KVOFrmEditor.h"
#include "KVOPathElementAgent.h"
#include "KVOSelectionNotification.h"
#include "KVOStateCancelNotification.h"
#include "KVOStateCommand.h"

namespace {
// A panel command in miniature: Panel --Ok--> Check --(check passes)--> end
//                                            Check --(check fails)--> Panel
//                                      Panel --Apply--> Panel, Panel --Cancel or close--> cancel state.
// A pick agent waits beside the buttons.
class PanelCommand : public KVOStateCommand {
 public:
  explicit PanelCommand(std::vector<std::string>* log) : KVOStateCommand("PanelCommand"), log(log) {}

  // The transitions leaving the panel state are told apart by agent: a button's notification
  // values the agent that accepts it, and the conditions then choose the transition that names
  // this agent.
  void BuildGraph() override {
    panel = new KVODlgDialog(nullptr, "Panel", KVODlgDialog::OKCancel | KVODlgDialog::ApplyButton);
    // The father owns its child, so the panel goes when the command goes and nothing here releases
    // it separately.
    panel->SetFather(this);
    auto* state = new KVOCustomizableState(this, "Panel");
    state->SetPanel(panel);
    ok = new KVODialogAgent("Ok");
    ok->AcceptOnNotify(panel, KVODlgNotification::OK);
    cancel = new KVODialogAgent("Cancel");
    cancel->AcceptOnNotify(panel, KVODlgNotification::Cancel);
    // A second notification on the same agent: closing the window takes the same transition as the
    // Cancel button and logs the same "cancel:0".
    cancel->AcceptOnNotify(panel, KVODlgNotification::WindowClose);
    apply = new KVODialogAgent("Apply");
    apply->AcceptOnNotify(panel, KVODlgNotification::Apply);
    pick = new KVOPathElementAgent("Pick", "FrmTestShape");
    // The cast gives the braced list a single element type; with pick left as a
    // KVOPathElementAgent* the list's type could not be deduced.
    for (KVODialogAgent* a : {ok, cancel, apply, static_cast<KVODialogAgent*>(pick)})
      state->AddDialogAgent(a);
    SetInitialState(state);
    // Runs on each entry, also when a transition leads from the state back to itself, so an
    // accepted Apply logs "apply" and then "enter".
    state->SetEnterAction(Action(KVO_STATE_METHOD(PanelCommand::Entered)));
    state->Release();  // the command keeps it
    KVODialogState* check = AddDialogState("Check");
    // The word travels as a void* with its const cast away; Log turns it back into a const char*
    // and only reads it.
    AddTransition(state, check, IsLastModifiedAgentCondition(ok),
                  Action(KVO_STATE_METHOD(PanelCommand::Log), (void*)"ok"));
    // This transition has no action of its own. The log entry of a cancel comes from the Cancel
    // override.
    AddTransition(state, GetCancelState(), IsOutputSetCondition(cancel));
    AddTransition(state, state, IsLastModifiedAgentCondition(apply),
                  Action(KVO_STATE_METHOD(PanelCommand::ApplyAction)));
    AddTransition(state, state, IsLastModifiedAgentCondition(pick),
                  Action(KVO_STATE_METHOD(PanelCommand::Picked)));
    // A null target ends the command. Check waits for no agent and its two conditions are
    // opposites, so one of them holds as soon as it is entered and the command moves straight on.
    AddTransition(check, nullptr, Condition(KVO_STATE_METHOD(PanelCommand::CheckPasses)),
                  Action(KVO_STATE_METHOD(PanelCommand::Log), (void*)"done"));
    AddTransition(check, state,
                  KVOStateCondition::Negation(Condition(KVO_STATE_METHOD(PanelCommand::CheckPasses))),
                  Action(KVO_STATE_METHOD(PanelCommand::Log), (void*)"back"));
  }
  // Logs the type of the cancel notification before the base class does the cancelling. The Cancel
  // button gives "cancel:0", a selector that goes gives "cancel:1", and a null or different
  // notification would give "cancel:-1".
  KVOStatusChangeRC Cancel(KVOCommand* from, KVONotification* n) override {
    auto* why = dynamic_cast<KVOStateCancelNotification*>(n);
    log->push_back("cancel:" + std::to_string(why ? why->GetType() : -1));
    return KVOStateCommand::Cancel(from, n);
  }

  bool Entered(void*) {
    log->push_back("enter");
    return true;
  }
  bool Log(void* what) {
    log->push_back(static_cast<const char*>(what));
    return true;
  }
  // Logs before it answers, so a refused Apply leaves "apply" in the log too, but no "enter" after
  // it.
  bool ApplyAction(void*) {
    log->push_back("apply");
    return applyAccepts;
  }
  // Must read the element during the transition: entering the panel state again clears the agent's
  // value.
  bool Picked(void*) {
    log->push_back(std::string("picked:") + pick->GetElementValue()->IsA());
    return true;
  }
  bool CheckPasses(void*) { return checkPasses; }

  // Borrowed from the fixture and written to until the command is gone, so the log has to outlive
  // the command.
  std::vector<std::string>* log;
  KVODlgDialog* panel = nullptr;
  KVODialogAgent *ok = nullptr, *cancel = nullptr, *apply = nullptr;
  KVOPathElementAgent* pick = nullptr;
  bool checkPasses = true;
  bool applyAccepts = true;
};

struct StateCommandTest : ::testing::Test {
  StateCommandTest() { Start(); }
  // The command goes first. A selector that goes while it still holds a command cancels it, which
  // would add a "cancel:1" entry.
  ~StateCommandTest() override {
    Stop();
    selector.RequestDelayedDestruction();
  }
  void Start() {
    log.clear();
    cmd = new PanelCommand(&log);
    // Tells whether the command still exists; cmd itself is a plain pointer and dangles once an
    // idle moment has destroyed the command.
    weak = cmd;
    selector.StartCommand(cmd);
  }
  // The weak reference is asked first because a test may already have let the command go. The idle
  // run then carries out the destruction, so after Stop() cmd must not be used until Start() has
  // set it again.
  void Stop() {
    if (!weak.IsNull()) cmd->RequestDelayedDestruction();
    app.RunIdle();
  }
  bool Ended() { return cmd->GetEndKind() != KVOStateCommand::Running; }
  // Sends the path doc/leaf as a selection. It goes to whichever command is active in the
  // selector, so it reaches cmd only while no other command has taken that place.
  void Pick(KVOBaseUnknown* leaf) {
    KVOPathElement path(doc.get());
    path.AddChildElement(leaf);
    KVOClassHandle<KVOSelectionNotification> n(new KVOSelectionNotification(path));
    selector.SendToActiveCommand(n.get());
  }

  // Declared first, so it is built before the other members and destroyed after them.
  KVOApplication app;
  // Allocated on the heap and held by reference, because it goes by delayed destruction and not
  // with the fixture.
  KVOCommandSelector& selector = *new KVOCommandSelector;
  KVOBaseUnknown_var doc{NewFrmPlain()};
  std::vector<std::string> log;
  PanelCommand* cmd = nullptr;
  KVOBaseUnknown_WR weak;
};
}  // namespace

TEST_F(StateCommandTest, StartsInItsInitialStateWithThePanelShown) {
  EXPECT_EQ("Panel", std::string(cmd->GetCurrentState()->GetName().c_str()));
  // The panel pointer is null until BuildGraph has run, so this also relies on StartCommand having
  // built the graph.
  EXPECT_EQ(KVODialog::Shown, cmd->panel->GetVisibility());
  EXPECT_EQ((std::vector<std::string>{"enter"}), log);
  EXPECT_EQ(cmd, selector.GetActivatedCommand());
}

TEST_F(StateCommandTest, WalksThroughItsStatesAsThePanelIsUsed) {
  struct Case {
    const char* name;
    bool checkPasses;
    std::function<void(PanelCommand*)> act;
    std::vector<std::string> log;  // after "enter"
    KVOStateCommand::EndKind end;
    const char* state;  // when still running
  };
  // In the failed check, PressOK logs "ok" on the way to Check, CheckPasses answers false, the
  // negated transition logs "back", and the panel state logs "enter" again. All of this happens
  // within the one call to PressOK.
  const Case cases[] = {
      {"ok ends",
       true,
       [](PanelCommand* c) { c->panel->PressOK(); },
       {"ok", "done"},
       KVOStateCommand::Completed,
       nullptr},
      {"failed check returns",
       false,
       [](PanelCommand* c) { c->panel->PressOK(); },
       {"ok", "back", "enter"},
       KVOStateCommand::Running,
       "Panel"},
      {"apply loops",
       true,
       [](PanelCommand* c) { c->panel->PressApply(); },
       {"apply", "enter"},
       KVOStateCommand::Running,
       "Panel"},
      {"cancel",
       true,
       [](PanelCommand* c) { c->panel->PressCancel(); },
       {"cancel:0"},
       KVOStateCommand::Cancelled,
       nullptr},
      {"close acts as cancel",
       true,
       [](PanelCommand* c) { c->panel->CloseWindow(); },
       {"cancel:0"},
       KVOStateCommand::Cancelled,
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a fresh command. Stop() comes before Start() because Start() clears the log,
    // so whatever the old command wrote while going is not counted.
    Stop();
    Start();
    // Set after Start(), which makes a new command with checkPasses back at true; it is read only
    // once the OK is pressed.
    cmd->checkPasses = c.checkPasses;
    c.act(cmd);
    std::vector<std::string> expected{"enter"};
    expected.insert(expected.end(), c.log.begin(), c.log.end());
    EXPECT_EQ(expected, log);
    EXPECT_EQ(c.end, cmd->GetEndKind());
    if (c.state) {
      EXPECT_EQ(c.state, std::string(cmd->GetCurrentState()->GetName().c_str()));
    }
  }
}

TEST_F(StateCommandTest, EndedCommandLeavesItsSelectorAndGoesAtIdle) {
  cmd->panel->PressOK();
  EXPECT_EQ(nullptr, selector.GetActivatedCommand());
  EXPECT_EQ(KVODialog::Hidden, cmd->panel->GetVisibility());
  EXPECT_EQ(1, cmd->IsDestructionRequested());
  // Taken before the idle run, since cmd->panel cannot be read once the command is destroyed.
  KVOBaseUnknown_WR panel(cmd->panel);
  app.RunIdle();
  EXPECT_TRUE(weak.IsNull());
  EXPECT_TRUE(panel.IsNull()) << "the command owns its panel";
}

TEST_F(StateCommandTest, ARunningCommandAskedToGoIsNotCancelledFirst) {
  cmd->RequestDelayedDestruction();
  EXPECT_EQ(1, cmd->IsActive()) << "it runs until the idle moment";
  app.RunIdle();
  EXPECT_TRUE(weak.IsNull());
  // No "cancel:" entry: destruction did not pass through Cancel. The log belongs to the fixture
  // and can still be read here.
  EXPECT_EQ((std::vector<std::string>{"enter"}), log);
  EXPECT_EQ(nullptr, selector.GetActivatedCommand()) << "gone, it left its selector";
}

TEST_F(StateCommandTest, RefusingActionKeepsTheState) {
  cmd->applyAccepts = false;
  // The action returns false, so the transition is not completed and the agents are not reset;
  // that is why Apply is still the last modified agent afterwards.
  cmd->panel->PressApply();
  EXPECT_EQ((std::vector<std::string>{"enter", "apply"}), log) << "the state is not entered again";
  EXPECT_EQ(cmd->apply, cmd->GetLastModifiedAgent());
}

TEST_F(StateCommandTest, PickOfTheRightTypeValuesThePathAgent) {
  KVOBaseUnknown_var plain(NewFrmPlain()), shape(NewFrmShape());
  Pick(plain);
  EXPECT_EQ(0, cmd->pick->IsOutputSet()) << "a path without the agent's type is refused";
  EXPECT_EQ((std::vector<std::string>{"enter"}), log);
  Pick(shape);
  // The shape takes the pick transition back to the same state: Picked logs the type while the
  // value is there, then the state is entered again. The plain object before it left no trace.
  EXPECT_EQ((std::vector<std::string>{"enter", "picked:FrmTestShape", "enter"}), log);
  EXPECT_EQ(nullptr, cmd->pick->GetValue()) << "entering the state again forgets the value";
}

TEST_F(StateCommandTest, NotificationsOfOtherSendersAreNotTaken) {
  auto* other = new KVODlgDialog(nullptr, "Other");
  // The other panel is a child of the same command as the real one, so only the sender named in
  // AcceptOnNotify tells their OK notifications apart.
  other->SetFather(cmd);
  EXPECT_EQ(0, other->PressOK()) << "nobody accepts the OK of another panel";
  EXPECT_EQ(KVOStateCommand::Running, cmd->GetEndKind());
  other->RequestDelayedDestruction();
}

TEST_F(StateCommandTest, AnExclusiveCommandDeactivatesTheRunningOneUntilItEnds) {
  auto* next = new KVOCommand(nullptr, "Next", KVOCommandModeExclusive);
  selector.StartCommand(next);
  EXPECT_EQ(next, selector.GetActivatedCommand());
  EXPECT_EQ(0, cmd->IsActive());
  EXPECT_EQ(KVODialog::Hidden, cmd->panel->GetVisibility()) << "deactivated";
  app.RunIdle();
  EXPECT_FALSE(weak.IsNull()) << "it waits, neither cancelled nor destroyed";
  EXPECT_EQ(KVOStateCommand::Running, cmd->GetEndKind());
  // Ending the exclusive command frees the selector, but the waiting command is resumed by the
  // idle run and not by this call.
  EXPECT_EQ(S_OK, selector.EndCommand(next));
  next->RequestDelayedDestruction();
  EXPECT_EQ(0, cmd->IsActive()) << "it takes up again at the next idle moment";
  app.RunIdle();
  EXPECT_EQ(1, cmd->IsActive());
  EXPECT_EQ(KVODialog::Shown, cmd->panel->GetVisibility());
  EXPECT_EQ(cmd, selector.GetActivatedCommand());
  // Resuming shows the panel again without entering the state anew, so there is no second "enter".
  EXPECT_EQ((std::vector<std::string>{"enter"}), log);
}

TEST_F(StateCommandTest, AShareCommandRunsBesideTheRunningOne) {
  auto* beside = new KVOCommand(nullptr, "Beside", KVOCommandModeShared);
  selector.StartCommand(beside);
  EXPECT_EQ(1, cmd->IsActive());
  // Being active and being the activated command are different things: both commands are active,
  // and the selector names the one started last.
  EXPECT_EQ(beside, selector.GetActivatedCommand());
  beside->RequestDelayedDestruction();
  app.RunIdle();
  EXPECT_EQ(cmd, selector.GetActivatedCommand()) << "gone, it leaves its selector";
  EXPECT_EQ(1, cmd->IsActive());
}

TEST_F(StateCommandTest, ASelectorThatGoesCancelsItsCommandsFromOutside) {
  auto* own = new KVOCommandSelector;
  auto* inner = new PanelCommand(&log);
  own->StartCommand(inner);
  KVOBaseUnknown_WR innerWeak(inner);
  // Both commands write to the same log; this drops their "enter" entries so that only what the
  // selector's going causes is compared.
  log.clear();
  own->RequestDelayedDestruction();
  app.RunIdle();
  EXPECT_EQ((std::vector<std::string>{"cancel:1"}), log);
  EXPECT_TRUE(innerWeak.IsNull());
}

TEST(KVOStateCommand, TransitionsNeedStatesOfTheCommand) {
  KVOApplication app;
  auto* a = new KVOStateCommand("A");
  auto* b = new KVOStateCommand("B");
  KVODialogState* mine = a->AddDialogState("S");
  KVODialogState* theirs = b->AddDialogState("T");
  // A state of another command is refused at either end with a null result, whereas a null target
  // is accepted because it stands for the end of the command.
  EXPECT_EQ(nullptr, a->AddTransition(theirs, mine));
  EXPECT_EQ(nullptr, a->AddTransition(mine, theirs));
  EXPECT_NE(nullptr, a->AddTransition(mine, nullptr));
  a->RequestDelayedDestruction();
  b->RequestDelayedDestruction();
}

TEST(KVOStateCommand, AnAgentKeepsTheEditorCurrentAtItsMakingWhileTheEditorLives) {
  KVOApplication app;
  KVOBaseUnknown_var doc(NewFrmPlain());
  auto editor = KVOClassHandle<KVOFrmEditor>(new KVOFrmEditor(doc.get()));
  KVOFrmEditor::SetCurrentEditor(editor.get());
  auto* agent = new KVODialogAgent("Agent");
  // Cleared between the two agents, so the second is made while no editor is current and keeps
  // none.
  KVOFrmEditor::SetCurrentEditor(nullptr);
  auto* later = new KVODialogAgent("Later");
  EXPECT_EQ(editor.get(), agent->GetEditor());
  EXPECT_EQ(nullptr, later->GetEditor());
  // Assigning an empty handle gives up the editor. The agent did not keep it alive, and its
  // GetEditor turns null instead of dangling.
  editor = KVOClassHandle<KVOFrmEditor>();
  EXPECT_EQ(nullptr, agent->GetEditor());
  agent->RequestDelayedDestruction();
  later->RequestDelayedDestruction();
}

TEST(KVOStateCommand, ResourceNamesAreTheClassAtLevelZero) {
  KVOApplication app;
  auto* a = new KVOStateCommand("A");
  // Level 0 answers with the class name and not with the command's own name "A".
  EXPECT_STREQ("KVOStateCommand", a->GetResourceFilename(0).c_str());
  EXPECT_STREQ("", a->GetResourceClass(1).c_str());
  EXPECT_EQ(0, a->IsOtherResourceFile(0));
  a->RequestDelayedDestruction();
}
