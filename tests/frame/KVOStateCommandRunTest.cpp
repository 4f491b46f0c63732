// A state command in a frame: it starts itself under the default selector, is driven by a recorded
// series of panel presses, works in one undo transaction of its editor, and ends into its holders.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KVOApplication.h"
#include "KVOBaseUnknown_WR.h"
#include "KVOCommandSelector.h"
#include "KVOCustomizableState.h"
#include "KVODiaNoEngine.h"
#include "KVODlgDialog.h"
#include "KVODlgNotification.h"
#include "KVOFrameTestObjects.h"
#include "KVOFrmEditor.h"
#include "KVOStateAgentEndNotification.h"
#include "KVOStateCancelNotification.h"
#include "KVOStateCommand.h"
#include "KVOUndoCommand.h"
#include "KVOUndoRecord.h"

namespace {
// One change of the model: a value set, undone and redone.
class Change : public KVOUndoRecord {
 public:
  // The constructor makes the change itself: _old reads the target in the initialiser list, before
  // the body overwrites it. A record is therefore already applied when it is logged, and Redo is
  // only for use after Undo.
  Change(int& target, int value) : _target(target), _old(target), _new(value) { _target = value; }
  HRESULT Undo() override {
    _target = _old;
    return S_OK;
  }
  HRESULT Redo() override {
    _target = _new;
    return S_OK;
  }

 private:
  // The record writes through this reference, so the target must exist for as long as the step can
  // be undone or redone.
  int& _target;
  int _old, _new;
};

// Works on whichever editor is current, and there must be one. The local handle gives up its
// reference on return; the later undo relies on the engine having kept the record.
void Set(int& model, int value) {
  KVOClassHandle<Change> change(new Change(model, value));
  KVOFrmEditor::GetCurrentEditor()->GetNoEngine()->Log(change.get());
}

// Edits a length: Edit --Apply (stays)--> Edit --Ok--> Check --(even value)--> end
//                                                       Check --(odd value)--> Edit,  Edit --Cancel-->
//                                                       cancel.
// Apply and Ok add 1 and 2 to the model; leaving Edit is logged.
class LengthCommand : public KVOStateCommand {
 public:
  LengthCommand(int& model, std::vector<std::string>& log)
      : KVOStateCommand("LengthCommand"), model(model), log(log) {}
  // Runs when the command starts, not when it is constructed. Until then panel is null, so the
  // tests run an idle step before they press a button.
  void BuildGraph() override {
    log.push_back("build");
    panel = new KVODlgDialog(nullptr, "LengthPanel", KVODlgDialog::OKCancel | KVODlgDialog::ApplyButton);
    panel->SetFather(this);
    auto* edit = new KVOCustomizableState(this, "Edit");
    edit->SetPanel(panel);
    auto* ok = new KVODialogAgent("Ok");
    // Each agent waits for one notification of the panel. The transitions below test which agent
    // has its output set, and so which button was pressed.
    ok->AcceptOnNotify(panel, KVODlgNotification::OK);
    auto* apply = new KVODialogAgent("Apply");
    apply->AcceptOnNotify(panel, KVODlgNotification::Apply);
    auto* cancel = new KVODialogAgent("Cancel");
    cancel->AcceptOnNotify(panel, KVODlgNotification::Cancel);
    for (KVODialogAgent* a : {ok, apply, cancel}) edit->AddDialogAgent(a);
    AddDialogState(edit);
    // Gives up the reference that came with new. The state is still used below, which is valid
    // only because the command took its own reference in AddDialogState.
    edit->Release();
    SetInitialState(edit);
    edit->SetEnterAction(Action(KVO_STATE_METHOD(LengthCommand::Note), (void*)"enter Edit"));
    edit->SetLeaveAction(Action(KVO_STATE_METHOD(LengthCommand::Note), (void*)"leave Edit"));
    KVODialogState* check = AddDialogState("Check");
    // A transition from Edit to itself still leaves and enters the state. Its action runs first,
    // so one Apply logs the new model value, then "leave Edit", then "enter Edit".
    AddTransition(edit, edit, IsOutputSetCondition(apply),
                  Action(KVO_STATE_METHOD(LengthCommand::Add), (void*)1));
    AddTransition(edit, check, IsOutputSetCondition(ok),
                  Action(KVO_STATE_METHOD(LengthCommand::Add), (void*)2));
    AddTransition(edit, GetCancelState(), IsOutputSetCondition(cancel));
    // A null target means the end of the command. Check waits for no input: one press of OK takes
    // the command through it, either to the end when the value is even or, by the transition
    // without condition, back to Edit.
    AddTransition(check, nullptr, Condition(KVO_STATE_METHOD(LengthCommand::Even)));
    AddTransition(check, edit);
  }
  bool Note(void* what) {
    log.push_back(static_cast<const char*>(what));
    return true;
  }
  bool Add(void* amount) {
    // The amount travels inside the pointer itself, as (void*)1 or (void*)2, and is never
    // dereferenced. Set comes before the log line, so the line shows the new value.
    Set(model, model + static_cast<int>(reinterpret_cast<std::intptr_t>(amount)));
    log.push_back("model " + std::to_string(model));
    return true;
  }
  bool Even(void*) { return model % 2 == 0; }
  // Logs the type of the cancel notification, or -1 when the notification is of another class or
  // null, then lets the base class do the actual cancelling.
  KVOStatusChangeRC Cancel(KVOCommand* from, KVONotification* n) override {
    auto* why = dynamic_cast<KVOStateCancelNotification*>(n);
    log.push_back("cancel " + std::to_string(why ? why->GetType() : -1));
    return KVOStateCommand::Cancel(from, n);
  }
  // The model and the log belong to the test, so the command must be gone before they are.
  int& model;
  std::vector<std::string>& log;
  KVODlgDialog* panel = nullptr;
};

// The application is declared first and so destroyed last, after the editor and the document.
struct FramedTest : ::testing::Test {
  // Both settings must be in place before a test makes a command: the command takes the default
  // selector as its father, and Set logs in the current editor.
  FramedTest() {
    KVOCommandSelector::SetDefaultCommandSelectorInstance(selector);
    KVOFrmEditor::SetCurrentEditor(editor.get());
  }
  ~FramedTest() override {
    // The request only queues the destruction; the idle step after it carries it out. This happens
    // in the destructor body, while the application, the editor and the log still exist.
    selector->RequestDelayedDestruction();
    app.RunIdle();
    KVOFrmEditor::SetCurrentEditor(nullptr);
  }
  KVODiaNoEngine* Engine() const { return editor->GetNoEngine(); }

  KVOApplication app;
  KVOCommandSelector* selector = new KVOCommandSelector;
  KVOBaseUnknown_var doc{NewFrmPlain()};
  KVOClassHandle<KVOFrmEditor> editor{new KVOFrmEditor(doc.get())};
  int model = 0;
  std::vector<std::string> log;
};
}  // namespace

TEST_F(FramedTest, AStateCommandStartsItselfAndWalksThroughTheRecordedPresses) {
  auto* cmd = new LengthCommand(model, log);
  // A weak reference lets the test see the command go without keeping it alive.
  KVOBaseUnknown_WR weak(cmd);
  EXPECT_EQ(selector, cmd->GetFather()) << "made under the default selector";
  EXPECT_TRUE(log.empty()) << "it starts at the next idle moment";
  app.RunIdle();
  EXPECT_EQ(cmd, selector->GetActivatedCommand());
  EXPECT_EQ(KVODialog::Shown, cmd->panel->GetVisibility());
  // The user's presses, as a script records them.
  const char* presses[] = {"Apply", "OK", "OK"};
  for (const char* button : presses) ASSERT_EQ(1, cmd->panel->PressButton(button)) << button;
  // Apply takes the model from 0 to 1. The first OK makes it 3 and the second 5, both odd, so each
  // time the command returns to Edit. The graph is built once.
  EXPECT_EQ((std::vector<std::string>{"build", "enter Edit",                  //
                                      "model 1", "leave Edit", "enter Edit",  // Apply
                                      "model 3", "leave Edit", "enter Edit",  // OK, odd: back to Edit
                                      "model 5", "leave Edit", "enter Edit"}),
            log);
  EXPECT_EQ(KVOStateCommand::Running, cmd->GetEndKind());
  // From 5, Apply gives 6 and OK gives 8, which is even, so this OK ends the command.
  cmd->panel->PressButton("Apply");
  cmd->panel->PressButton("OK");  // 8: even
  // The ended command can still be read here because it is destroyed only at the next idle step,
  // after which the weak reference is null.
  EXPECT_EQ(KVOStateCommand::Completed, cmd->GetEndKind());
  EXPECT_EQ(nullptr, selector->GetActivatedCommand());
  EXPECT_EQ(KVODialog::Hidden, cmd->panel->GetVisibility());
  app.RunIdle();
  EXPECT_TRUE(weak.IsNull());
}

TEST_F(FramedTest, TheCommandsWorkIsOneStepThatUndoesAndRedoesAtOnce) {
  auto* cmd = new LengthCommand(model, log);
  app.RunIdle();
  // The command has opened its transaction by the time it has started, and the number is not 0.
  const int transaction = cmd->GetTransaction();
  EXPECT_NE(0, transaction);
  cmd->panel->PressButton("Apply");
  cmd->panel->PressButton("Apply");
  cmd->panel->PressButton("OK");
  ASSERT_EQ(KVOStateCommand::Completed, cmd->GetEndKind());
  // 1 + 1 + 2 makes 4, an even value, so a single OK is enough to complete the command.
  EXPECT_EQ(4, model);
  EXPECT_EQ(1, Engine()->GetUndoCount()) << "three changes, one step";
  EXPECT_EQ(1, Engine()->IsTransactionEmpty(Engine()->GetCurrentTransaction())) << "a transaction stays open";
  ASSERT_EQ(S_OK, Engine()->Undo());
  EXPECT_EQ(0, model);
  EXPECT_EQ(0, Engine()->GetUndoCount());
  ASSERT_EQ(S_OK, Engine()->Redo());
  EXPECT_EQ(4, model);
  // There was one step to redo, and it has been used.
  EXPECT_EQ(E_FAIL, Engine()->Redo());
}

TEST_F(FramedTest, ACommandAskedToUndoAtItsEndLeavesNothingBehind) {
  for (const char* last : {"OK", "Cancel"}) {
    SCOPED_TRACE(last);
    model = 0;
    auto* cmd = new LengthCommand(model, log);
    app.RunIdle();
    cmd->panel->PressButton("Apply");
    cmd->panel->PressButton("Apply");
    // Asked for before the last press, since the end of the command is what carries it out. With
    // OK the model reaches 4 and with Cancel 2; either way it must return to 0 and leave no step.
    cmd->ExecuteUndoAtEnd();
    cmd->panel->PressButton(last);
    EXPECT_NE(KVOStateCommand::Running, cmd->GetEndKind());
    EXPECT_EQ(0, model);
    EXPECT_EQ(0, Engine()->GetUndoCount());
    // Lets the ended command be destroyed before the next round makes its own.
    app.RunIdle();
  }
}

TEST_F(FramedTest, ACancelledCommandKeepsWhatItDidAsAStep) {
  auto* cmd = new LengthCommand(model, log);
  app.RunIdle();
  cmd->panel->PressButton("Apply");
  cmd->panel->PressButton("Cancel");
  EXPECT_EQ(KVOStateCommand::Cancelled, cmd->GetEndKind());
  // A press of Cancel arrives with a notification of type 0. Without ExecuteUndoAtEnd the change
  // made by Apply stays, as one step that can be undone.
  EXPECT_EQ("cancel 0", log.back());
  EXPECT_EQ(1, model);
  EXPECT_EQ(1, Engine()->GetUndoCount());
}

namespace {
// Waits for another state command, held as its one agent, as an edit command waits for the command
// whose work it follows.
class Follower : public KVOStateCommand {
 public:
  Follower(KVOStateCommand* followed, std::vector<std::string>& log)
      : KVOStateCommand("Follower"), followed(followed), log(log) {}
  void BuildGraph() override {
    KVODialogState* state = GetInitialState("ModifState");
    // The first call creates the state; a later one returns the same state and ignores the other
    // name.
    EXPECT_EQ(state, GetInitialState("Another")) << "made once";
    state->AddDialogAgent(followed);
    // A cancelled agent leaves its output unset, so the second transition alone would not notice
    // that end. This one reads the end notification instead and leads to the cancel state.
    AddTransition(state, GetCancelState(), Condition(KVO_STATE_METHOD(Follower::EndedByCancel)));
    AddTransition(state, nullptr, IsOutputSetCondition(followed));
  }
  bool EndedByCancel(void*) {
    auto* end = dynamic_cast<KVOStateAgentEndNotification*>(GetLastNotification());
    // Any other notification fails the cast and gives false. End type 1 stands for an end by
    // cancel.
    return end && end->GetEndType() == 1;
  }
  KVOStatusChangeRC Cancel(KVOCommand* from, KVONotification* n) override {
    log.push_back("follower cancelled");
    return KVOStateCommand::Cancel(from, n);
  }
  KVOStateCommand* followed;
  std::vector<std::string>& log;
};
}  // namespace

TEST_F(FramedTest, AHolderHearsOfTheEndOfTheCommandItHoldsAsAnAgent) {
  for (const char* last : {"OK", "Cancel"}) {
    SCOPED_TRACE(last);
    log.clear();
    auto* length = new LengthCommand(model, log);
    // The followed command has to start first, so that its panel exists; the follower then becomes
    // the active command while the other goes on running.
    app.RunIdle();
    auto* follower = new Follower(length, log);
    app.RunIdle();
    EXPECT_EQ(follower, selector->GetActivatedCommand());
    EXPECT_EQ(KVOStateCommand::Running, follower->GetEndKind());
    // The followed command still takes its panel's presses while the follower runs.
    model = 0;
    // The model starts at 0, so OK makes it 2, an even value, and one press completes the followed
    // command. Its end reaches the follower within the same press, with no idle step between.
    length->panel->PressButton(last);
    const bool cancelled = std::string(last) == "Cancel";
    EXPECT_EQ(cancelled ? 0 : 1, length->IsOutputSet());
    EXPECT_EQ(cancelled ? KVOStateCommand::Cancelled : KVOStateCommand::Completed, follower->GetEndKind());
    // The follower logs only when it is cancelled. After OK the last line is therefore the one the
    // followed command wrote on leaving Edit.
    EXPECT_EQ(cancelled ? "follower cancelled" : "leave Edit", log.back());
    app.RunIdle();
  }
}

TEST_F(FramedTest, AnUndoCommandMakesADialogsTransactionOneStep) {
  auto* dialog = new KVOCommand(nullptr, "Dialog");
  const int transaction = Engine()->NewTransaction(0);
  Set(model, 1);
  Set(model, 2);
  auto* undo = new KVOUndoCommand(dialog);
  // Closes the open transaction as one undo step, so giving the same number again fails.
  EXPECT_EQ(S_OK, undo->AddTransaction(transaction));
  EXPECT_EQ(1, Engine()->GetUndoCount());
  EXPECT_EQ(E_FAIL, undo->AddTransaction(transaction)) << "no longer open";
  Engine()->Undo();
  // The changes were 0 to 1, then 1 to 2. Undoing the latest first gives 1 and then 0; the other
  // order would end at 1.
  EXPECT_EQ(0, model);
  // Only queued here; the idle step in the fixture's destructor carries it out.
  dialog->RequestDelayedDestruction();
}
