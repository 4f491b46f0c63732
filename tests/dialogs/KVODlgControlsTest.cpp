// Controls set by a test or a script as a user would, and the notifications that reach the command.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KVOApplication.h"
#include "KVOCommand.h"
#include "KVODlgCheckButton.h"
#include "KVODlgCombo.h"
#include "KVODlgContextualMenu.h"
#include "KVODlgDialog.h"
#include "KVODlgEditor.h"
#include "KVODlgFrame.h"
#include "KVODlgLabel.h"
#include "KVODlgMultiList.h"
#include "KVODlgNotification.h"
#include "KVODlgPushButton.h"
#include "KVODlgPushItem.h"
#include "KVODlgRadioButton.h"
#include "KVODlgSelectorList.h"

namespace {
// The command behind a panel: it records what reaches it as "sender:kind".
class Owner : public KVOCommand {
 public:
  Owner() : KVOCommand(nullptr, "Owner") {
    // Registers with no particular sender and with the general notification kind, so that the
    // different kinds sent by the panel and its controls are all recorded by one callback.
    AddAnalyseNotificationCB(nullptr, "KVODlgNotification", KVO_COMMAND_METHOD(Owner::OnNotification));
  }
  void OnNotification(KVOCommand* sender, KVONotification* n, KVOCommandClientData) {
    // IsA gives the class name of the notification, so an OK on the panel is recorded as
    // "Panel:KVODlgOKNotification".
    seen.push_back(std::string(sender->GetName().c_str()) + ":" + n->IsA());
  }
  // Kept in order of arrival; the tests compare both the order and the number of entries.
  std::vector<std::string> seen;
};

struct ControlsTest : ::testing::Test {
  ControlsTest() {
    panel = new KVODlgDialog(nullptr, "Panel", KVODlgDialog::OKButton | KVODlgDialog::CancelButton);
    // The owner becomes the panel's father, which is how notifications reach it and why destroying
    // it takes the panel along.
    panel->SetFather(owner);
    // Some controls sit in this frame and others directly on the panel. The order in which they
    // are made here is the order in which the dump test expects them.
    frame = new KVODlgFrame(panel, "Frame");
    editor = new KVODlgEditor(frame, "Length", KVODlgEditor::NumericStyle);
    check = new KVODlgCheckButton(frame, "Children");
    combo = new KVODlgCombo(panel, "Mode");
    // Lines added without a position go to the end, so "Fast" is index 0 and "Exact" index 1.
    combo->SetLine("Fast");
    combo->SetLine("Exact");
    list = new KVODlgMultiList(panel, "Rows");
    list->SetColumnCount(2);
    // The first index is the row and the second the column: Pad.1 is row 0 and Hole.2 row 1, and
    // the second column stays empty.
    list->SetColumnItem(0, 0, "Pad.1");
    list->SetColumnItem(1, 0, "Hole.2");
    button = new KVODlgPushButton(panel, "Reset");
    label = new KVODlgLabel(panel, "Hint");
    label->SetTitle("Pick a face");
    // Both radio buttons are made in the same frame, which is what makes them exclude each other.
    first = new KVODlgRadioButton(frame, "First");
    second = new KVODlgRadioButton(frame, "Second");
    lines = new KVODlgSelectorList(panel, "Lines");
    lines->SetLine("One");
    lines->SetLine("Two");
  }
  ~ControlsTest() override {
    owner->RequestDelayedDestruction();  // and with it the panel and its controls
    // The request above only queues the destruction; this carries it out while the application
    // still exists.
    app.RunIdle();
  }
  // Declared first so that the application exists before the owner and the controls are made, and
  // is destroyed after the destructor body has emptied its queue.
  KVOApplication app;
  // Made by the initializer, hence before the constructor body passes it to SetFather.
  Owner* owner = new Owner;
  KVODlgDialog* panel;
  KVODlgFrame* frame;
  KVODlgEditor* editor;
  KVODlgCheckButton* check;
  KVODlgCombo* combo;
  KVODlgMultiList* list;
  KVODlgPushButton* button;
  KVODlgLabel* label;
  KVODlgRadioButton *first, *second;
  KVODlgSelectorList* lines;
};
}  // namespace

TEST_F(ControlsTest, UserValuesChangeTheControlAndNotifyTheCommand) {
  struct Case {
    const char* control;
    const char* text;
    HRESULT result;
    // For a refused text this is the value the control had before, so a row depends on the
    // accepted rows above it: "twelve" must leave the 12.5 of the first row.
    const char* value;  // afterwards
    // Null for refused texts, which are expected to send nothing.
    const char* kind;   // sent when accepted
  };
  const Case cases[] = {
      {"Length", "12.5", S_OK, "12.5", KVODlgNotification::EditorModify},
      {"Length", "twelve", E_INVALIDARG, "12.5", nullptr},
      {"Children", "on", S_OK, "on", KVODlgNotification::CheckStateChange},
      {"Children", "maybe", E_INVALIDARG, "on", nullptr},
      {"Mode", "Exact", S_OK, "Exact", KVODlgNotification::ComboSelect},
      {"Mode", "Slow", E_INVALIDARG, "Exact", nullptr},
      {"Rows", "Hole.2", S_OK, "Hole.2", KVODlgNotification::ListSelect},
      {"Rows", "Hole.2,Pad.1", S_OK, "Hole.2,Pad.1", KVODlgNotification::ListSelect},
      {"Rows", "Shaft.3", E_INVALIDARG, "Hole.2,Pad.1", nullptr},
      {"Second", "on", S_OK, "on", KVODlgNotification::RadioSelect},
      {"Lines", "Two", S_OK, "Two", KVODlgNotification::ListSelect},
      {"Hint", "x", E_NOTIMPL, "Pick a face", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.control) + " <- " + c.text);
    // The search goes down from the panel, so it finds "Length" inside the frame as well as "Mode"
    // on the panel itself.
    KVODialog* control = panel->FindDialog(c.control);
    ASSERT_NE(nullptr, control);
    size_t before = owner->seen.size();
    EXPECT_EQ(c.result, control->SetUserValue(c.text));
    EXPECT_EQ(c.value, control->GetValueText());
    if (c.result == S_OK) {
      // Exactly one notification for each accepted text, even when two rows are selected at once
      // as in "Hole.2,Pad.1".
      ASSERT_EQ(before + 1, owner->seen.size());
      EXPECT_EQ(std::string(c.control) + ":" + c.kind, owner->seen.back());
    } else {
      EXPECT_EQ(before, owner->seen.size()) << "a refused value notifies nobody";
    }
  }
  EXPECT_DOUBLE_EQ(12.5, editor->GetValue());
  EXPECT_EQ(1, combo->GetSelect());
  EXPECT_EQ(KVODlgCheckButton::Checked, check->GetState()) << "checked reads as 0x40000";
  EXPECT_EQ(0, first->IsSelected());
}

TEST_F(ControlsTest, ProgramSettersAreSilentUnlessAskedToNotify) {
  // Setters notify only when their last argument is 1, so none of these five calls may reach the
  // owner.
  editor->SetValue(3);
  check->SetState(KVODlgCheckButton::Checked);
  combo->SetSelect(0);
  list->SetSelect({1});
  first->SetSelected(1);
  EXPECT_TRUE(owner->seen.empty());
  EXPECT_EQ("3", editor->GetValueText());
  combo->SetSelect(9);
  EXPECT_EQ(-1, combo->GetSelect());
  check->SetState(KVODlgCheckButton::Unchecked, 1);
  combo->SetSelect(1, 1);
  list->SetSelect({0}, 1);
  EXPECT_EQ((std::vector<std::string>{"Children:" + std::string(KVODlgNotification::CheckStateChange),
                                      "Mode:" + std::string(KVODlgNotification::ComboSelect),
                                      "Rows:" + std::string(KVODlgNotification::ListSelect)}),
            owner->seen);
}

TEST_F(ControlsTest, AComboLineInsertedBeforeTheSelectionKeepsTheSelectedLineSelected) {
  combo->SetSelect(1);  // "Exact"
  struct Case {
    const char* text;
    // The position is the index the new line takes; -1 or an index beyond the end adds it last.
    int position, state;
    std::vector<std::string> lines;
    int selected;
  };
  const Case cases[] = {
      {"First", 0, 64, {"First", "Fast", "Exact"}, 2},
      {"Middle", 2, 1, {"First", "Fast", "Middle", "Exact"}, 3},
      {"Last", -1, 64, {"First", "Fast", "Middle", "Exact", "Last"}, 3},
      {"Beyond", 9, 2, {"First", "Fast", "Middle", "Exact", "Last", "Beyond"}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Exact starts at 1. "First" at 0 moves it to 2 and "Middle" at 2 moves it to 3; "Last" and
    // "Beyond" land after it and leave it at 3. The cases build on each other, so their order
    // matters.
    combo->SetLine(c.text, c.position, c.state);
    std::vector<std::string> lines;
    for (int i = 0; i < combo->GetLineCount(); ++i) lines.push_back(combo->GetLine(i).str());
    EXPECT_EQ(c.lines, lines);
    EXPECT_EQ(c.selected, combo->GetSelect());
    // Finds where the line went, with the count taken after the insertion. "Middle" at 2 of 4
    // lines stays 2; "Beyond" at 9 of 6 lines becomes 5, as -1 becomes the last index for "Last".
    const int at =
        c.position >= 0 && c.position < combo->GetLineCount() - 1 ? c.position : combo->GetLineCount() - 1;
    EXPECT_EQ(c.state, combo->GetLineState(at));
  }
  EXPECT_EQ(0, combo->GetLineState(1)) << "a line set without a state";
  combo->ClearSelect();
  EXPECT_EQ(-1, combo->GetSelect());
  EXPECT_EQ("", combo->GetValueText());
  EXPECT_TRUE(owner->seen.empty()) << "the program's changes notify nobody";
  combo->ClearLine();
  EXPECT_EQ(0, combo->GetLineCount());
  // Asking for the state of a line that is no longer there gives 0.
  EXPECT_EQ(0, combo->GetLineState(0));
}

TEST_F(ControlsTest, AComboKeepsItsSizesAndTellsWhenTheUserDropsItDown) {
  combo->SetVisibleTextWidth(13);
  combo->SetVisibleTextHeight(12);
  combo->SetDropDownTextWidth(15);
  // Three different numbers, so a getter returning another one's size would show.
  EXPECT_EQ((std::vector<int>{13, 12, 15}),
            (std::vector<int>{combo->GetVisibleTextWidth(), combo->GetVisibleTextHeight(),
                              combo->GetDropDownTextWidth()}));
  EXPECT_EQ(S_OK, combo->DropDown());
  // An insensitive combo refuses to drop down and sends nothing, so the list below holds only the
  // entry of the first DropDown.
  combo->SetSensitivity(0);
  EXPECT_EQ(E_FAIL, combo->DropDown());
  EXPECT_EQ((std::vector<std::string>{"Mode:" + std::string(KVODlgNotification::ComboDrop)}), owner->seen);
  EXPECT_TRUE(combo->GetComboDropNotification()->IsAKindOf(KVODlgNotification::ComboDrop));
  // Opening the list is not a change of value, so a command that registered for ValueChanged is
  // not told of it, while ComboModify does count as one.
  EXPECT_FALSE(combo->GetComboDropNotification()->IsAKindOf(KVODlgNotification::ValueChanged));
  EXPECT_TRUE(combo->GetComboModifyNotification()->IsAKindOf(KVODlgNotification::ValueChanged));
}

TEST_F(ControlsTest, ADialogKeepsItsThreeHelpsApartFromItsTitle) {
  // Four different texts, so that one stored in place of another would be noticed.
  combo->SetTitle("Current body");
  combo->SetShortHelp("Body");
  combo->SetHelp("Makes a body current");
  combo->SetLongHelp("Lists the visible bodies; the one chosen becomes current.");
  EXPECT_EQ(KVOUnicodeString("Current body"), combo->GetTitle());
  EXPECT_EQ(KVOUnicodeString("Body"), combo->GetShortHelp());
  EXPECT_EQ(KVOUnicodeString("Makes a body current"), combo->GetHelp());
  EXPECT_EQ(KVOUnicodeString("Lists the visible bodies; the one chosen becomes current."),
            combo->GetLongHelp());
  // A help that was never set is empty; it does not fall back on the control's name as a title
  // does.
  EXPECT_EQ(KVOUnicodeString(), button->GetShortHelp());
}

TEST_F(ControlsTest, SelectingARadioButtonUnselectsTheOnesBesideIt) {
  first->Press();
  EXPECT_EQ(1, first->IsSelected());
  // Pressing the second must clear the first without any call on the first.
  second->Press();
  EXPECT_EQ(0, first->IsSelected());
  EXPECT_EQ(1, second->IsSelected());
}

TEST_F(ControlsTest, ButtonsSendTheirNotificationsWhenOffered) {
  // The result is 1 when the panel has the button and its notification was sent, and -1 when it
  // was not made with that button, as for Apply and Help.
  EXPECT_EQ(1, panel->PressButton("OK"));
  EXPECT_EQ(-1, panel->PressButton("Apply")) << "the panel has no Apply button";
  EXPECT_EQ(-1, panel->PressButton("Help"));
  // Closing the window sends a notification of its own, not that of Cancel.
  EXPECT_EQ(1, panel->CloseWindow());
  EXPECT_EQ(S_OK, button->Press());
  EXPECT_EQ(S_OK, check->Press());
  EXPECT_EQ(E_FAIL, list->Press()) << "nothing selected to activate";
  // A silent selection, so the only entry for Rows below is the activation that Press sends.
  list->SetSelect({0});
  EXPECT_EQ(S_OK, list->Press());
  // Comparing the whole record also shows that the refused presses sent nothing.
  EXPECT_EQ((std::vector<std::string>{"Panel:KVODlgOKNotification", "Panel:KVODlgWindowCloseNotification",
                                      "Reset:KVODlgPushBActivateNotification",
                                      "Children:KVODlgCheckStateChangeNotification",
                                      "Rows:KVODlgListActivateNotification"}),
            owner->seen);
}

TEST_F(ControlsTest, InsensitiveControlsRefuseTheUser) {
  // The sensitivity is taken away from the editor and from the panel separately, and each refuses
  // its own kind of input: a typed value with E_FAIL, the OK button with -1.
  editor->SetSensitivity(0);
  panel->SetSensitivity(0);
  EXPECT_EQ(E_FAIL, editor->SetUserValue("1"));
  EXPECT_EQ(-1, panel->PressOK());
  EXPECT_TRUE(owner->seen.empty());
}

namespace {
// Takes only what it registered for: the notifications the controls answer, by kind and sender.
class Listener : public KVOCommand {
 public:
  // The client data is the text given at registration, which tells which registration was matched.
  // It is passed as an untyped pointer, so each registration must give a C string that stays
  // valid.
  void On(KVOCommand* sender, KVONotification*, KVOCommandClientData data) {
    taken.push_back(std::string(sender->GetName().c_str()) + ":" + static_cast<const char*>(data));
  }
  std::vector<std::string> taken;
};
}  // namespace

TEST_F(ControlsTest, CallbacksRegisteredOnAControlsNotificationTakeOnlyThatKindFromIt) {
  auto* listener = new Listener;
  // Moves the panel under the listener, so the controls' notifications go there and no longer to
  // the owner.
  panel->SetFather(listener);
  // Sender and notification both filter: the two registrations on the list differ only in the
  // notification, and each is reached by its own kind.
  listener->AddAnalyseNotificationCB(list, list->GetListSelectNotification(),
                                     KVO_COMMAND_METHOD(Listener::On), (void*)"select");
  listener->AddAnalyseNotificationCB(list, list->GetListActivateNotification(),
                                     KVO_COMMAND_METHOD(Listener::On), (void*)"activate");
  listener->AddAnalyseNotificationCB(button, button->GetPushBActivateNotification(),
                                     KVO_COMMAND_METHOD(Listener::On), (void*)"push");
  // Has to come before Press: the row it selects is what lets the list be activated.
  list->SetUserValue("Pad.1");
  list->Press();
  button->Press();
  check->Press();  // nobody registered for it
  EXPECT_EQ((std::vector<std::string>{"Rows:select", "Rows:activate", "Reset:push"}), listener->taken);
  // The getter returns the same object each time, so the one given at registration is the one
  // later calls return.
  EXPECT_EQ(list->GetListSelectNotification(), list->GetListSelectNotification()) << "one of each kind";
  EXPECT_TRUE(list->GetListActivateNotification()->IsAKindOf(KVODlgNotification::Activate));
  // The panel goes back to the owner before the listener is destroyed; left there, it would go
  // with its father, and the fixture still expects it under the owner.
  panel->SetFather(owner);
  listener->RequestDelayedDestruction();
}

TEST_F(ControlsTest, AContextualMenuTellsItsOwnerWhenItShowsAndHides) {
  // The menu is made on the list and its item in the menu, yet the notifications of both reach the
  // owner behind the panel.
  auto* menu = new KVODlgContextualMenu(list, "Menu");
  new KVODlgPushItem(menu, "CenterItem");
  EXPECT_EQ(KVODialog::Hidden, menu->GetVisibility());
  // Row 1 is Hole.2, the row the menu is opened on.
  list->SetContextualLine(1);
  EXPECT_EQ(S_OK, menu->Press());
  EXPECT_EQ(KVODialog::Shown, menu->GetVisibility());
  EXPECT_EQ(1, list->GetContextualLine());
  // Pressing an item does not hide the menu, which is why the Dismiss that follows still succeeds.
  EXPECT_EQ(S_OK, menu->FindDialog("CenterItem")->Press());
  EXPECT_EQ(S_OK, menu->Dismiss());
  EXPECT_EQ(E_FAIL, menu->Dismiss()) << "already hidden";
  // Showing and hiding send the same kind, so a command has to ask the menu for its visibility to
  // tell them apart. The refused second Dismiss adds no entry.
  EXPECT_EQ((std::vector<std::string>{"Menu:KVODlgVisibilityNotification",
                                      "CenterItem:KVODlgMenuIActivateNotification",
                                      "Menu:KVODlgVisibilityNotification"}),
            owner->seen);
  list->SetContextualLine(7);
  EXPECT_EQ(-1, list->GetContextualLine());
}

TEST_F(ControlsTest, ListsAppendByColumnAndKeepTheirLayout) {
  // Removes the rows but keeps the two columns: appending to column 1 still works below, and
  // column 2 is refused.
  list->ClearLine();
  for (const char* name : {"Pad.1", "Pocket.1"}) list->AppendColumnItem(0, name);
  // Each column fills from its own first free row, so this text goes beside Pad.1 and "Error"
  // beside Pocket.1, and the count stays at 2 rows.
  list->AppendColumnItem(1, "no profile");
  list->AppendColumnItem(1, "Error");
  EXPECT_EQ(2, list->GetRowCount());
  EXPECT_EQ("Error", list->GetColumnItem(1, 1).str());
  EXPECT_EQ(E_INVALIDARG, list->AppendColumnItem(2, "x"));
  list->SetVisibleColumnCount(2);
  list->SetVisibleLineCount(4);
  EXPECT_EQ(S_OK, list->SetColumnTextWidth(1, 30));
  EXPECT_EQ(30, list->GetColumnTextWidth(1));
  // Columns are 0 and 1 here, so a width for column 5 is refused.
  EXPECT_EQ(E_INVALIDARG, list->SetColumnTextWidth(5, 1));
  editor->AddLine("first");
  editor->AddLine("second");
  EXPECT_EQ("first\nsecond", editor->GetText().str());
  // The value text writes the line break as a backslash and an n, so a value of several lines
  // stays on one line; GetText keeps the real break.
  EXPECT_EQ("first\\nsecond", editor->GetValueText());
}

TEST_F(ControlsTest, DumpShowsTheControlsWithTheirStatesAndTheRowsOfLists) {
  editor->SetText("4");
  // Comes after the text is set; the dump must show both the value and the state.
  editor->SetSensitivity(0);
  check->SetVisibility(KVODialog::Hidden);
  // Selects Hole.2, the row that the dump marks with ">".
  list->SetSelect({1});
  KVOListValKVOUnicodeString titles;
  titles.Append("Feature");
  titles.Append("Diagnosis");
  list->SetColumnTitles(titles);
  // Fills only the second cell of Hole.2, so the row of Pad.1 ends in an empty cell after the bar.
  list->SetColumnItem(1, 1, "no profile");
  button->SetIconName("I_Reset");
  panel->SetCancelTitle("Close");
  panel->SetDefaultButton(KVODlgDialog::DefaultOK);
  // Each level is indented by two more spaces. States follow the value, and a control with nothing
  // selected, such as the combo, prints no "=". Hidden controls are still listed. The whole text
  // is compared, so a change to the dump format has to be made here too.
  EXPECT_EQ(
      "KVODlgDialog Panel buttons=OK,Cancel\"Close\" default=OK hidden\n"
      "  KVODlgFrame Frame\n"
      "    KVODlgEditor Length = 4 insensitive\n"
      "    KVODlgCheckButton Children = off hidden\n"
      "    KVODlgRadioButton First = off\n"
      "    KVODlgRadioButton Second = off\n"
      "  KVODlgCombo Mode\n"
      "  KVODlgMultiList Rows = Hole.2 columns=Feature|Diagnosis\n"
      "      Pad.1 | \n"
      "    > Hole.2 | no profile\n"
      "  KVODlgPushButton Reset icon=I_Reset\n"
      "  KVODlgLabel Hint = Pick a face\n"
      "  KVODlgSelectorList Lines\n"
      "      One\n"
      "      Two\n",
      panel->Dump());
}

TEST(KVODlgDialog, PanelsAreListedWhileTheyLive) {
  KVOApplication app;
  EXPECT_EQ(nullptr, KVODlgDialog::FindPanel("Listed"));
  // Two panels may share a name; the search gives the newest one and falls back to the older once
  // that is gone.
  auto* a = new KVODlgDialog(nullptr, "Listed");
  auto* b = new KVODlgDialog(nullptr, "Listed");
  EXPECT_EQ(b, KVODlgDialog::FindPanel("Listed")) << "the last made";
  EXPECT_EQ(KVODialog::Hidden, a->GetVisibility()) << "a panel starts hidden";
  b->RequestDelayedDestruction();
  // Until the idle work runs, the destruction is only requested, so this must come before the next
  // search.
  app.RunIdle();
  EXPECT_EQ(a, KVODlgDialog::FindPanel("Listed"));
  a->RequestDelayedDestruction();
  app.RunIdle();
  EXPECT_TRUE(KVODlgDialog::GetPanels().empty());
}

namespace {
// Its texts come from the catalog named after its class.
class KVODlgTestPanel : public KVODlgDialog {
  // Together with the implementation macro below, this gives the panel its own class name, by
  // which its catalog is found.
  KVO_DECLARE_CLASS
 public:
  // The name "TestPanel" is not the class name: the class selects the catalog, while this name is
  // the prefix under which the texts of the controls are looked up.
  KVODlgTestPanel() : KVODlgDialog(nullptr, "TestPanel") {}
};
}  // namespace

KVO_IMPLEMENT_CLASS(KVODlgTestPanel, Implementation, KVODlgDialog)

TEST(KVODialog, TextsComeFromThePanelsResourcesOrAreTheNames) {
  KVOApplication app;
  auto* panel = new KVODlgTestPanel;
  auto* frame = new KVODlgFrame(panel, "Options");
  auto* label = new KVODlgLabel(frame, "Prompt");
  auto* check = new KVODlgCheckButton(frame, "Children");
  auto* other = new KVODlgLabel(frame, "Nowhere");
  EXPECT_EQ("Reset the children too", check->GetTitle().str()) << "under the panel's name";
  EXPECT_EQ("Pick", label->GetTitle().str()) << "a key of its own";
  EXPECT_EQ("Nowhere", other->GetTitle().str()) << "the name when no resource has it";
  // Titles are looked up when asked for, not when the control is made, so a path added now changes
  // the title of a label that already exists.
  panel->AddResourcePath("Reset");
  EXPECT_EQ("Reset graphic properties of", label->GetTitle().str()) << "under the path added";
  // The second argument names the catalog to search, so this path does not depend on the panel's
  // own.
  panel->AddResourcePath("Elsewhere", "KVODlgTestTexts");
  EXPECT_EQ("From another catalog", label->GetTitle().str()) << "the newest path first";
  // A title set by the program is returned in place of the resources found so far.
  label->SetTitle("Set");
  EXPECT_EQ("Set", label->GetTitle().str());
  panel->RequestDelayedDestruction();
  app.RunIdle();
}

TEST_F(ControlsTest, TheToolkitsSensitivityValuesEnableAndDisable) {
  struct Case {
    int value;
    int sensitive;
  };
  // The named constants of the toolkit and plain 0 and 1 are both accepted, and GetSensitivity
  // gives 0 or 1 for either.
  for (const Case& c : {Case{KVODialog::Disabled, 0}, Case{KVODialog::Enabled, 1}, Case{0, 0}, Case{1, 1}}) {
    check->SetSensitivity(c.value);
    EXPECT_EQ(c.sensitive, check->GetSensitivity()) << c.value;
    // In the last case the button is already on from the second one, and setting "on" again is
    // still accepted.
    EXPECT_EQ(c.sensitive ? S_OK : E_FAIL, check->SetUserValue("on")) << c.value;
  }
}

TEST_F(ControlsTest, AProposedTextIsSelectedUntilTheUserTypesAndLinesAreReadByIndex) {
  auto* name = new KVODlgEditor(frame, "Name");
  // The 1 asks for the text to be selected, so that what the user types replaces it.
  name->SetText("Bracket", 1);
  EXPECT_EQ(1, name->IsTextSelected());
  EXPECT_EQ("Bracket", name->GetLine(0).str());
  // The typed text replaces all of "Bracket", and its line break makes two lines, read below as 0
  // and 1.
  ASSERT_EQ(S_OK, name->SetUserValue("Plate\nsecond"));
  EXPECT_EQ(0, name->IsTextSelected()) << "typed over";
  EXPECT_EQ("Plate", name->GetLine(0).str());
  EXPECT_EQ("second", name->GetLine(1).str());
  // An index past the last line or below zero gives an empty text, not an error.
  EXPECT_EQ("", name->GetLine(2).str());
  EXPECT_EQ("", name->GetLine(-1).str());
}

TEST_F(ControlsTest, GridConstraintsAreKeptAndShownOnceSet) {
  // Checked before any constraint is set: a control without one adds nothing to the dump, which is
  // why the full dump compared earlier has no grid text.
  EXPECT_EQ(std::string::npos, panel->Dump().find("grid="));
  label->SetGridConstraints(1, 0, 1, 1, 126);
  const KVOGridConstraints& g = label->GetGridConstraints();
  EXPECT_EQ(1, g.row);
  EXPECT_EQ(126, g.attachment);
  // The constraints come last on the control's line, in the order they were given: 1 and 0, then
  // 1x1, then 126 after the slash.
  EXPECT_NE(std::string::npos, panel->Dump().find("KVODlgLabel Hint = Pick a face grid=1,0,1x1/126\n"))
      << panel->Dump();
}
