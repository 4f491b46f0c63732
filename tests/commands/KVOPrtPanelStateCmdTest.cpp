// The part's feature-editing panel: what entry changes (current feature, active path, visualisation
// mode, the edited feature's constraints), the update of the edited feature on OK, Apply and Preview
// with its report, and what Cancel, a successful update check and any other end give back.
#include <gtest/gtest.h>

#include <string>

#include "KVOApplicationFrame.h"
#include "KVOBaseUnknown_WR.h"
#include "KVOCSO.h"
#include "KVOCommandSelector.h"
#include "KVOCommandsTestObjects.h"
#include "KVODlgDialog.h"
#include "KVODlgNotify.h"
#include "KVOFrmEditor.h"
#include "KVOFrmLayout.h"
#include "KVOIPrtPart.h"
#include "KVOIUpdateError.h"
#include "KVOInteractiveApplication.h"
#include "KVOPartBuilder.h"
#include "KVOPrtEditCmd.h"
#include "KVOPrtPanelStateCmd.h"
#include "KVOPrtUpdateCommandSelector.h"
#include "KVOStateCancelNotification.h"
#include "KVOWoxVisuManageInternal.h"

namespace {
using Outcome = KVOSpecFeature::UpdateBehaviour::Outcome;

// Edits one feature in one panel state; counts its initialisations.
class EditPanel : public KVOPrtPanelStateCmd {
 public:
  EditPanel(KVOSpecFeature* edited, int mode)
      : KVOPrtPanelStateCmd("EditPanel", 0, KVOCommandModeExclusive, mode) {
    // Set in the constructor because the state is entered later, in the idle run, and works on
    // this feature from its entry.
    _currentFeature = Unk(edited);
    panel =
        new KVODlgDialog(nullptr, "EditPanel",
                         KVODlgDialog::OKCancel | KVODlgDialog::ApplyButton | KVODlgDialog::PreviewButton);
    // The command is made the panel's father so that the buttons pressed by the tests reach it.
    panel->SetFather(this);
  }
  KVODlgDialog* GetPanel() override { return panel; }
  // The base builds its part of the graph first; the call after it gives the command the one state
  // it edits in.
  void BuildGraph() override {
    KVOPrtPanelStateCmd::BuildGraph();
    GetInitialPanelState("Edit");
  }
  bool InitAction(void* data) override {
    // Counts each call before handing it on, and returns the base's answer unchanged, so the count
    // does not alter what the command does.
    ++inits;
    return KVOPrtPanelStateCmd::InitAction(data);
  }
  KVODlgDialog* panel;
  int inits = 0;
};

struct PanelTest : ::testing::Test {
  PanelTest() {
    selector.Attach(new KVOCommandSelector);  // made with its creation reference
    sketch = b.Sketch(b.MainBody(), "Sketch.1");
    pad = b.Pad(b.MainBody(), "Pad.1", sketch);
    pocket = b.Pocket(b.MainBody(), "Pocket.1", sketch);
    // The pocket is current beforehand, so a test that edits the pad can tell the current feature
    // given back from the one edited.
    b.SetCurrent(pocket);
    KVOFrmLayout::SetCurrentLayout(layout.get());
    KVOCommandSelector::SetDefaultCommandSelectorInstance(selector.get());
    KVOFrmEditor::SetCurrentEditor(editor.get());
    editor->SetUIActiveObject(KVOPathElement(Unk(b.Part())));
    // The active path ends on the body while the UI-active object is the part, so a path that was
    // given back cannot be mistaken for the UI-active one.
    editor->SetActivePath(KVOPathElement(Unk(b.MainBody())));
    KVODlgNotify::ClearRecords();
  }
  ~PanelTest() override {
    // A command that has ended may already be destroyed, so the plain pointer is used only while
    // the weak reference is not null.
    if (!weak.IsNull()) command->RequestDelayedDestruction();
    KVOPrtUpdateCommandSelector::SetOldSelectorAsDefault();
    for (KVODlgDialog* panel : KVODlgDialog::GetPanels()) panel->RequestDelayedDestruction();
    app.RunIdle();
    KVOFrmEditor::SetCurrentEditor(nullptr);
    KVOCommandSelector::SetDefaultCommandSelectorInstance(nullptr);
    KVODlgNotify::ClearRecords();
    // The visualisation mode is shared by all tests, and one that stopped during the edition would
    // leave it on Rebuild.
    KVOWoxVisuManage::SetVisuMode(KVOWoxVisuManage::Normal);
  }
  void Start(KVOSpecFeature* edited, int mode = 0) {
    command = new EditPanel(edited, mode);
    weak = command;
    // The command enters its state at the idle moment, so the tests find it already in edition
    // when this returns.
    app.RunIdle();
  }
  static int Mode() { return KVOWoxVisuManageInternal::GetIt()->GetVisuMode(); }
  KVOSpecFeature* Current() {
    return KVOSpecFeature::From(KVOIPrtPart_var(Unk(b.Part()))->GetCurrentFeature().get());
  }
  KVOBaseUnknown* ActiveLeaf() { return editor->GetActivePath().GetLeafElement(); }
  static int PanelsShown(const char* name) {
    int shown = 0;
    for (KVODlgDialog* panel : KVODlgDialog::GetPanels())
      shown += panel->GetName() == name && panel->GetVisibility() == KVODialog::Shown;
    return shown;
  }

  KVOInteractiveApplication app;
  KVOApplicationFrame frame;
  KVOClassHandle<KVOCommandSelector> selector;
  KVOPartBuilder b;
  KVOSpecFeature *sketch, *pad, *pocket;
  KVOClassHandle<KVOFrmEditor> editor{new KVOFrmEditor(b.Document())};
  KVOClassHandle<KVOFrmLayout> layout{new KVOFrmLayout};
  EditPanel* command = nullptr;
  KVOBaseUnknown_WR weak;
};
}  // namespace

TEST_F(PanelTest, EntryMakesTheInputResultCurrentInEditionOnce) {
  Start(pocket);
  ASSERT_NE(nullptr, command->GetCurrentState());
  EXPECT_EQ(1, command->inits);
  // Start() has already initialised the command. Building the graph and entering the first state
  // again must both leave the count at 1.
  command->BuildGraph();
  command->EnterFirstStateAction(nullptr);
  EXPECT_EQ(1, command->inits) << "initialised once whichever comes first";
  EXPECT_EQ(KVOWoxVisuManage::Rebuild, Mode());
  EXPECT_EQ(pad, Current()) << "the result the pocket works on";
}

TEST_F(PanelTest, AFeatureWithoutInputResultIsMadeCurrentItself) {
  Start(pad);
  // The pocket was current before. The pad has no earlier result to work on, so it becomes current
  // itself, where the pocket hands that place to the pad.
  EXPECT_EQ(pad, Current());
}

TEST_F(PanelTest, CancelGivesBackCurrentFeaturePathAndMode) {
  Start(pocket);
  // All is read straight after the press, with no idle run between, so the state is given back
  // within the cancel and the command still exists to be asked.
  command->panel->PressCancel();
  EXPECT_EQ(pocket, Current());
  EXPECT_EQ(Unk(b.MainBody()), ActiveLeaf());
  EXPECT_EQ(KVOWoxVisuManage::Normal, Mode());
  EXPECT_EQ(KVOStateCommand::Cancelled, command->GetEndKind());
}

TEST_F(PanelTest, OkWithoutErrorGivesBackAndSelectsTheFeature) {
  Start(pad);
  command->panel->PressOK();
  EXPECT_EQ(KVOStateCommand::Completed, command->GetEndKind());
  // The pad was edited, yet the pocket is current again; the pad is what stays selected.
  EXPECT_EQ(pocket, Current());
  EXPECT_EQ(KVOWoxVisuManage::Normal, Mode());
  ASSERT_EQ(1, editor->GetCSO()->GetSize());
  auto* selected = dynamic_cast<KVOPathElement*>(editor->GetCSO()->GetElement(1));
  ASSERT_NE(nullptr, selected);
  EXPECT_EQ(Unk(pad), selected->GetLeafElement());
}

TEST_F(PanelTest, OkOnAFailingFeatureReportsByPanelMode) {
  struct Case {
    int mode;
    int notices, errorPanels;
  };
  // Mode 1 reports the failure in one notice and opens no error panel; mode 0 does the reverse.
  for (const Case& c : {Case{1, 1, 0}, Case{0, 0, 1}}) {
    pad->GetUpdateBehaviour() = {Outcome::Failure, "no profile"};
    KVODlgNotify::ClearRecords();
    Start(pad, c.mode);
    command->panel->PressOK();
    app.RunIdle();
    EXPECT_EQ(c.notices, static_cast<int>(KVODlgNotify::GetRecords().size())) << "mode " << c.mode;
    EXPECT_EQ(c.errorPanels, PanelsShown("KVOPrtUpdatePanErr")) << "mode " << c.mode;
    // Everything the case left is taken down before the next: the command, the selector the update
    // may have put in place, the panels, the error on the pad and its failing behaviour. Otherwise
    // the second case would count the first one's panels or fail for its reason.
    if (!weak.IsNull()) command->RequestDelayedDestruction();
    KVOPrtUpdateCommandSelector::SetOldSelectorAsDefault();
    for (KVODlgDialog* panel : KVODlgDialog::GetPanels()) panel->RequestDelayedDestruction();
    app.RunIdle();
    KVOIUpdateError_var(Unk(pad))->UnsetUpdateError();
    pad->GetUpdateBehaviour() = {};
  }
}

TEST_F(PanelTest, PreviewUpdatesAsApplyDoes) {
  Start(pad);
  for (const char* button : {"Apply", "Preview"}) {
    // Made out of date for each button, as the pad is up to date again after the first and the
    // second would pass without doing anything.
    pad->MarkOutOfDate();
    ASSERT_FALSE(pad->IsUpToDate());
    // One side is made a std::string so that the texts are compared; two plain pointers would
    // compare addresses.
    std::string(button) == "Apply" ? command->panel->PressApply() : command->panel->PressPreview();
    EXPECT_TRUE(pad->IsUpToDate()) << button;
    // Unlike OK, both buttons leave the command running and the mode on Rebuild.
    EXPECT_EQ(KVOStateCommand::Running, command->GetEndKind()) << button;
    EXPECT_EQ(KVOWoxVisuManage::Rebuild, Mode()) << button;
  }
}

TEST_F(PanelTest, AnyOtherEndGivesTheModeBack) {
  KVOWoxVisuManage::SetVisuMode(KVOWoxVisuManage::Normal);
  Start(pad);
  ASSERT_EQ(KVOWoxVisuManage::Rebuild, Mode());
  // Ended by the frame without a cancel of its own.
  command->RequestDelayedDestruction();
  // The destruction requested above happens here, and the mode must come back with it although
  // neither OK nor Cancel was pressed.
  app.RunIdle();
  ASSERT_TRUE(weak.IsNull());
  EXPECT_EQ(KVOWoxVisuManage::Normal, Mode());
}

TEST_F(PanelTest, EditCommandEndsWithItsFatherOrIsCancelledByIt) {
  struct Case {
    bool cancel;
    KVOStateCommand::EndKind end;
  };
  for (const Case& c : {Case{false, KVOStateCommand::Completed}, Case{true, KVOStateCommand::Cancelled}}) {
    Start(pad);
    // The panel command is given as father, and its end decides how this one ends. The handle
    // keeps the edit command, so its end kind can still be read after the idle run.
    KVOClassHandle<KVOPrtEditCmd> edit(new KVOPrtEditCmd(KVOISpecObject_var(Unk(pad)), command));
    app.RunIdle();
    ASSERT_EQ(KVOStateCommand::Running, edit->GetEndKind());
    c.cancel ? command->panel->PressCancel() : command->panel->PressOK();
    app.RunIdle();
    EXPECT_EQ(c.end, edit->GetEndKind()) << (c.cancel ? "cancel" : "ok");
  }
}

TEST_F(PanelTest, EditCommandCancelledFromOutsideUndoesItsWork) {
  Start(pad);
  // Made on the stack, it is destroyed when the test body ends, before the fixture asks for the
  // destruction of its father.
  KVOPrtEditCmd edit(KVOISpecObject_var(Unk(pad)), command);
  EXPECT_EQ(1, edit.Cancel(nullptr, nullptr));
  KVOClassHandle<KVOStateCancelNotification> outside(new KVOStateCancelNotification(1));
  // The answer depends on the notification: 1 with none, 0 with a state-cancel notification.
  EXPECT_EQ(0, edit.Cancel(nullptr, outside.get()));
}
