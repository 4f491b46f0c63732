// Controls set by a test or a script as a user would, and the notifications that reach the command.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KVOApplication.h"
#include "KVOCommand.h"
#include "KVODlgCheckButton.h"
#include "KVODlgCombo.h"
#include "KVODlgDialog.h"
#include "KVODlgEditor.h"
#include "KVODlgFrame.h"
#include "KVODlgLabel.h"
#include "KVODlgMultiList.h"
#include "KVODlgNotification.h"
#include "KVODlgPushButton.h"

namespace {
// The command behind a panel: it records what reaches it as "sender:kind".
class Owner : public KVOCommand {
 public:
  Owner() : KVOCommand(nullptr, "Owner") {
    AddAnalyseNotificationCB(nullptr, "KVODlgNotification", KVO_COMMAND_METHOD(Owner::OnNotification));
  }
  void OnNotification(KVOCommand* sender, KVONotification* n, KVOCommandClientData) {
    seen.push_back(std::string(sender->GetName().c_str()) + ":" + n->IsA());
  }
  std::vector<std::string> seen;
};

struct ControlsTest : ::testing::Test {
  ControlsTest() {
    panel = new KVODlgDialog(nullptr, "Panel", KVODlgDialog::OKButton | KVODlgDialog::CancelButton);
    panel->SetFather(owner);
    frame = new KVODlgFrame(panel, "Frame");
    editor = new KVODlgEditor(frame, "Length", KVODlgEditor::NumericStyle);
    check = new KVODlgCheckButton(frame, "Children");
    combo = new KVODlgCombo(panel, "Mode");
    combo->SetLine("Fast");
    combo->SetLine("Exact");
    list = new KVODlgMultiList(panel, "Rows");
    list->SetColumnCount(2);
    list->SetColumnItem(0, 0, "Pad.1");
    list->SetColumnItem(1, 0, "Hole.2");
    button = new KVODlgPushButton(panel, "Reset");
    label = new KVODlgLabel(panel, "Hint");
    label->SetTitle("Pick a face");
  }
  ~ControlsTest() override {
    owner->RequestDelayedDestruction();  // and with it the panel and its controls
    app.RunIdle();
  }
  KVOApplication app;
  Owner* owner = new Owner;
  KVODlgDialog* panel;
  KVODlgFrame* frame;
  KVODlgEditor* editor;
  KVODlgCheckButton* check;
  KVODlgCombo* combo;
  KVODlgMultiList* list;
  KVODlgPushButton* button;
  KVODlgLabel* label;
};
}  // namespace

TEST_F(ControlsTest, UserValuesChangeTheControlAndNotifyTheCommand) {
  struct Case {
    const char* control;
    const char* text;
    HRESULT result;
    const char* value;  // afterwards
  };
  const Case cases[] = {
      {"Length", "12.5", S_OK, "12.5"},        {"Length", "twelve", E_INVALIDARG, "12.5"},
      {"Children", "on", S_OK, "on"},          {"Children", "maybe", E_INVALIDARG, "on"},
      {"Mode", "Exact", S_OK, "Exact"},        {"Mode", "Slow", E_INVALIDARG, "Exact"},
      {"Rows", "Hole.2", S_OK, "Hole.2"},      {"Rows", "Shaft.3", E_INVALIDARG, "Hole.2"},
      {"Hint", "x", E_NOTIMPL, "Pick a face"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.control) + " <- " + c.text);
    KVODialog* control = panel->FindDialog(c.control);
    ASSERT_NE(nullptr, control);
    size_t before = owner->seen.size();
    EXPECT_EQ(c.result, control->SetUserValue(c.text));
    EXPECT_EQ(c.value, control->GetValueText());
    if (c.result == S_OK) {
      ASSERT_EQ(before + 1, owner->seen.size());
      EXPECT_EQ(std::string(c.control) + ":KVODlgValueChangedNotification", owner->seen.back());
    } else {
      EXPECT_EQ(before, owner->seen.size()) << "a refused value notifies nobody";
    }
  }
  EXPECT_DOUBLE_EQ(12.5, editor->GetValue());
  EXPECT_EQ(1, combo->GetSelect());
}

TEST_F(ControlsTest, ProgramSettersAreSilent) {
  editor->SetValue(3);
  check->SetState(1);
  combo->SetSelect(0);
  EXPECT_TRUE(owner->seen.empty());
  EXPECT_EQ("3", editor->GetValueText());
  combo->SetSelect(9);
  EXPECT_EQ(-1, combo->GetSelect());
}

TEST_F(ControlsTest, ButtonsSendTheirNotificationsWhenOffered) {
  EXPECT_EQ(1, panel->PressButton("OK"));
  EXPECT_EQ(-1, panel->PressButton("Apply")) << "the panel has no Apply button";
  EXPECT_EQ(-1, panel->PressButton("Help"));
  EXPECT_EQ(1, panel->CloseWindow());
  EXPECT_EQ(S_OK, button->Press());
  EXPECT_EQ(S_OK, check->Press());
  EXPECT_EQ((std::vector<std::string>{"Panel:KVODlgOKNotification", "Panel:KVODlgWindowCloseNotification",
                                      "Reset:KVODlgActivateNotification",
                                      "Children:KVODlgValueChangedNotification"}),
            owner->seen);
}

TEST_F(ControlsTest, InsensitiveControlsRefuseTheUser) {
  editor->SetSensitivity(0);
  panel->SetSensitivity(0);
  EXPECT_EQ(E_FAIL, editor->SetUserValue("1"));
  EXPECT_EQ(-1, panel->PressOK());
  EXPECT_TRUE(owner->seen.empty());
}

TEST_F(ControlsTest, DumpShowsTheTreeOfControls) {
  editor->SetText("4");
  EXPECT_EQ(
      "KVODlgDialog Panel\n"
      "  KVODlgFrame Frame\n"
      "    KVODlgEditor Length = 4\n"
      "    KVODlgCheckButton Children = off\n"
      "  KVODlgCombo Mode\n"
      "  KVODlgMultiList Rows\n"
      "  KVODlgPushButton Reset\n"
      "  KVODlgLabel Hint = Pick a face\n",
      panel->Dump());
}
