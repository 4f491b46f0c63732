// Workshops, their headers and the contextual sub-menus: the frame's own workshop printed whole, headers
// whose availability follows the selection, headers of sibling libraries standing in for their commands,
// check headers, and sub-menus offered under their preconditions and rebuilt at each request.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "KVOApplication.h"
#include "KVOApplicationFrame.h"
#include "KVOCSO.h"
#include "KVOCheckHeader.h"
#include "KVOCmdStarter.h"
#include "KVOCmdStarterRep.h"
#include "KVOCmdWorkshop.h"
#include "KVOCommandHeaderWithCSO.h"
#include "KVOCommandSelector.h"
#include "KVODialog.h"
#include "KVOExtIWorkbenchTransition.h"
#include "KVOFecContextualSubMenu.h"
#include "KVOForeignCommand.h"
#include "KVOFrameTestObjects.h"
#include "KVOFrmEditor.h"
#include "KVOIWorkbenchTransition.h"
#include "KVOObject.h"
#include "KVOSubMenuPreconditions.h"

namespace {
// The member initialisers run before the constructor body, so the application and the frame exist
// when the start records are cleared and the selector is made the default one. The records are
// static: without the clearing, a test that reads the last record or expects none would see starts
// left by an earlier test.
struct WorkshopTest : ::testing::Test {
  WorkshopTest() {
    KVOCommandHeader::ClearStartRecords();
    KVOCommandSelector::SetDefaultCommandSelectorInstance(selector);
  }
  // The destruction of the selector is only requested here and the idle run follows at once. Both
  // must stay in the destructor body, where app and frame are still alive; members are destroyed
  // after it, in reverse order, the frame before the application.
  ~WorkshopTest() override {
    selector->RequestDelayedDestruction();
    app.RunIdle();
  }
  // Takes the head of any chain of accesses, so the same helper prints a whole workshop and a
  // sub-menu. Tests compare the text exactly, which also checks order and nesting.
  std::string Dump(const KVOCmdAccess* first) {
    std::ostringstream out;
    KVOCmdAccess::Dump(first, out);
    return out.str();
  }
  KVOApplication app;
  KVOClassHandle<KVOApplicationFrame> frame{new KVOApplicationFrame};
  KVOCommandSelector* selector = new KVOCommandSelector;
};

// An editor of its own document, current while it lives.
struct CurrentEditor {
  // The document is declared before the editor because the editor's constructor receives it. The
  // destructor resets the current editor before the handle lets go of it, so the static pointer
  // does not outlive the editor.
  CurrentEditor() { KVOFrmEditor::SetCurrentEditor(editor.get()); }
  ~CurrentEditor() { KVOFrmEditor::SetCurrentEditor(nullptr); }
  KVOBaseUnknown_var doc{NewFrmPlain()};
  KVOClassHandle<KVOFrmEditor> editor{new KVOFrmEditor(doc.get())};
};
}  // namespace

TEST_F(WorkshopTest, TheFramesOwnWorkshopPrintsItsToolbarsAndMenuWithEachHeadersAvailability) {
  ASSERT_EQ(S_OK, frame->LoadWorkshop(KVOApplicationFrame::GeneralWorkshop));
  ASSERT_NE(nullptr, frame->GetWorkshop());
  // The indentation carries the nesting: the starters of EDIT sit three levels below the menu bar.
  // Undo, Copy and Paste appear both in a toolbar and in the menu. ReframeOnSelection is the one
  // unavailable starter, as no selection exists at this point.
  EXPECT_EQ(
      "workshop KVOFrmGeneralWks\n"
      "  container Standard view (1, 0) customer Standard\n"
      "    starter Undo available\n"
      "    separator Separator0\n"
      "    starter Copy available\n"
      "    starter Paste available\n"
      "  container View view (1, 1) customer View\n"
      "    starter ReframeOnSelection unavailable\n"
      "    starter CenterGraph available\n"
      "    starter ShowGrid available\n"
      "  menu bar\n"
      "    container MenuBar\n"
      "      container EDIT anchor CUSTOMIZE\n"
      "        starter Undo available\n"
      "        separator Separator0\n"
      "        starter Copy available\n"
      "        starter Paste available\n"
      "        starter Delete available\n",
      Dump(frame->GetWorkshop()));
  EXPECT_EQ(E_FAIL, frame->LoadWorkshop("NoSuchWks"));
  EXPECT_NE(nullptr, frame->GetWorkshop()) << "a failed load keeps the workshop loaded";
}

TEST_F(WorkshopTest, AHeaderWithTheSelectionIsAvailableWhileTheCurrentSelectionHoldsSomething) {
  ASSERT_EQ(S_OK, frame->LoadWorkshop(KVOApplicationFrame::GeneralWorkshop));
  // The workshop has to be loaded first, since this header is not in the list before that. The
  // cast also checks that the header found by name is of the kind that follows the selection.
  auto* reframe =
      dynamic_cast<KVOCommandHeaderWithCSO*>(KVOCommandHeader::GetHeaderFromList("ReframeOnSelection"));
  ASSERT_NE(nullptr, reframe);
  EXPECT_EQ(0, reframe->IsAvailable()) << "made with state 0";
  KVOCommandHeaderWithCSO::RefreshAll();
  EXPECT_EQ(0, reframe->IsAvailable()) << "no editor, no selection";
  // The editor is created only now, so that the check above runs with no current editor at all.
  // From here on the selection exists but is empty.
  CurrentEditor current;
  KVOBaseUnknown_var picked(NewFrmShape());
  struct Step {
    int add, remove, available;
  };
  // The steps build on each other. The first changes nothing and shows that an empty selection is
  // not enough, the second adds the shape and gives 1, the third takes it out again and gives 0.
  const Step steps[] = {{0, 0, 0}, {1, 0, 1}, {0, 1, 0}};
  for (const Step& s : steps) {
    if (s.add) current.editor->GetCSO()->AddElement(picked.get());
    if (s.remove) current.editor->GetCSO()->RemoveElement(picked.get());
    // Availability is read after a refresh in each step, since the selection has just changed and
    // the header has to be brought up to date with it.
    KVOCommandHeaderWithCSO::RefreshAll();
    EXPECT_EQ(s.available, reframe->IsAvailable()) << "after step " << (&s - steps);
  }
  current.editor->GetCSO()->AddElement(picked.get());
  KVOCommandHeaderWithCSO::RefreshAll();
  std::string dump = Dump(frame->GetWorkshop());
  // The space before "available" matters: the text "unavailable" does not match this search, so
  // finding it proves the state printed in the dump changed too.
  EXPECT_NE(std::string::npos, dump.find("starter ReframeOnSelection available")) << dump;
}

TEST_F(WorkshopTest, AHeaderOfASiblingLibraryStartsARecordingStandInWithItsArgument) {
  // The header keeps the address of the argument and not a copy, as the pointer check below shows.
  // The string is static so that it outlives the test body, because the header stays in the list.
  static KVOString quick("Quick");
  // The result of new is not kept: a header enters the list by its construction and is then
  // reached by name.
  new KVOCommandHeader("SetCurrentFeatureCSO", "KVOZukCommands", "KVOPrtSetFeat", &quick, 1);
  KVOCommandHeader* header = KVOCommandHeader::GetHeaderFromList("SetCurrentFeatureCSO");
  ASSERT_NE(nullptr, header);
  EXPECT_EQ(&quick, header->GetArgumentPointer()) << "the argument is handed over as it is";
  auto* command = dynamic_cast<KVOForeignCommand*>(header->StartCommand());
  ASSERT_NE(nullptr, command);
  EXPECT_EQ("KVOZukCommands", command->GetLibrary().str());
  EXPECT_EQ("KVOPrtSetFeat", command->GetClassName().str());
  // The last record is the one of the start just made. The call to back() needs at least one
  // record, which StartCommand has added by now.
  const KVOCommandHeader::StartRecord& r = KVOCommandHeader::GetStartRecords().back();
  EXPECT_EQ("SetCurrentFeatureCSO", r.header);
  EXPECT_EQ("KVOZukCommands", r.library);
  EXPECT_TRUE(r.started);
  app.RunIdle();
}

TEST_F(WorkshopTest, TheHeaderMadeLastUnderANameIsTheOneFoundAndAStateWithoutBitOneIsUnavailable) {
  // A header of this name is already listed although the test loads no workshop, so the next one
  // made really competes with it.
  KVOCommandHeader* before = KVOCommandHeader::GetHeaderFromList("2DIsolate");
  ASSERT_NE(nullptr, before);
  auto* later = new KVOCommandHeader("2DIsolate", "KVOMechCommands", "KVOIsolateCmd", nullptr, 0);
  EXPECT_EQ(later, KVOCommandHeader::GetHeaderFromList("2DIsolate", 0));
  EXPECT_EQ(0, later->IsAvailable());
  // A header that is not available gives no command at all, so callers have to test the result for
  // null.
  EXPECT_EQ(nullptr, later->StartCommand());
  struct Case {
    int state, available;
  };
  // Only the lowest bit decides. States 1, 11 (binary 1011) and 13 (binary 1101) have it set and
  // are available; 0 and 2 (binary 10) do not. The case 2 shows that a state other than zero is
  // not enough, and GetState still returns the whole number.
  for (const Case& c : {Case{1, 1}, Case{11, 1}, Case{13, 1}, Case{0, 0}, Case{2, 0}}) {
    auto* h = new KVOCommandHeader("StateOf", "KVOMechCommands", "KVOCmd", nullptr, c.state);
    EXPECT_EQ(c.available, h->IsAvailable()) << c.state;
    EXPECT_EQ(c.state, h->GetState());
  }
}

TEST_F(WorkshopTest, ContextKindsAreSeparateFromAvailabilityAndACloneKeepsThemUnlisted) {
  auto* header = new KVOCommandHeader("Kinds", "KVOMechCommands", "KVOCmd", nullptr, 1);
  // The kinds 8 and 16 are held apart: both are set, then 8 is cleared without touching 16.
  // BecomeUnavailable clears the general availability and leaves 16 at 1.
  header->SetAvailability(8, 1);
  header->SetAvailability(16, 1);
  header->SetAvailability(8, 0);
  header->SetVisibility(0);
  header->BecomeUnavailable();
  EXPECT_EQ(0, header->GetAvailability(8));
  EXPECT_EQ(1, header->GetAvailability(16));
  // The clone is taken after all the changes, so it has to carry them. Had it been listed, the
  // search by name would return it, being the header made last.
  KVOClassHandle<KVOCommandHeader> clone(header->Clone());
  EXPECT_EQ(header, KVOCommandHeader::GetHeaderFromList("Kinds")) << "a clone is not listed";
  EXPECT_EQ(1, clone->GetAvailability(16));
  EXPECT_EQ(0, clone->IsAvailable());
  EXPECT_EQ(0, clone->GetVisibility());
  EXPECT_EQ("KVOCommandHeader", clone->GetResourceFile(0).str());
}

TEST_F(WorkshopTest, ACheckHeaderTogglesItsStateByClickAndStartsNoCommand) {
  // The two hooks count their calls, which tells a change of state that runs them from one that
  // does not.
  struct Counting : KVOCheckHeader {
    Counting() : KVOCheckHeader("Counting", "") {}
    void SetChecked() override { ++checked; }
    void SetUnChecked() override { ++unchecked; }
    int checked = 0, unchecked = 0;
  };
  auto* check = new Counting;
  struct Press {
    bool doubleClick;
    int state;
  };
  // Each press starts from the state the previous one left. A click goes from 0 to 2 and back to
  // 0, a double click from 0 to 1 and back to 0. Any state other than 0 is left by returning to 0,
  // so each hook runs twice over the four presses.
  for (const Press& p : {Press{false, 2}, Press{false, 0}, Press{true, 1}, Press{true, 0}}) {
    check->Press(p.doubleClick);
    EXPECT_EQ(p.state, check->IsChecked());
  }
  EXPECT_EQ(2, check->checked);
  EXPECT_EQ(2, check->unchecked);
  // The start acts like a single click: from 0 the state becomes 2. The null result therefore
  // means that no command was made, not that nothing happened.
  EXPECT_EQ(nullptr, check->StartCommand()) << "started by the frame, it toggles too";
  EXPECT_EQ(2, check->IsChecked());
  // With 0 as second argument the state changes without the hooks, so the count of unchecked calls
  // stays at 2.
  check->SetCheck(0, 0);
  EXPECT_EQ(0, check->IsChecked());
  EXPECT_EQ(2, check->unchecked) << "a silent set runs neither";
  EXPECT_TRUE(KVOCommandHeader::GetStartRecords().empty());
}

TEST_F(WorkshopTest, AStartersRepresentationLivesUnderItsDialogAndLeavesTheStarterWhenItEnds) {
  new KVOCommandHeader("Shown", "KVOMechCommands", "KVOCmd", nullptr, 1);
  KVOClassHandle<KVOCmdStarter> starter(new KVOCmdStarter("Shown", 2));
  starter->Release();  // the handle holds it now
  // The starter finds its header by this name, so the header has to be made beforehand; otherwise
  // GetHeader would have nothing to return below.
  starter->SetCommand("Shown", 0);
  KVOCommandHeader* header = starter->GetHeader(1);
  ASSERT_NE(nullptr, header);
  auto* menu = new KVODialog(nullptr, "Menu");
  // The representation is tied to three objects at once: the starter that points back to it, the
  // dialog it lives under and the header that made it. Without a starter, none is created.
  KVOCmdStarterRep* rep = header->CreateCtxMenuRep(starter.get(), menu);
  ASSERT_NE(nullptr, rep);
  EXPECT_EQ(rep, starter->GetRep());
  EXPECT_EQ(menu, rep->GetDialogObject());
  EXPECT_EQ(header, rep->GetHeader());
  EXPECT_EQ(nullptr, header->CreateMenuRep(nullptr, menu));
  // Destroying the representation also clears the starter's pointer to it, so the starter keeps no
  // dangling address. The dialog is given up only afterwards.
  header->DestroyCtxMenuRep(starter.get());
  EXPECT_EQ(nullptr, starter->GetRep());
  menu->RequestDelayedDestruction();
  app.RunIdle();
}

namespace {
// The precondition is a plain function and cannot capture anything, so the test steers its answer
// through this variable.
int offered = 1;
int OfferedWhenAsked(KVOBaseUnknown*) {
  return offered;
}
}  // namespace

// A sub-menu of linked elements, built with the platform's bookkeeping.
class LinkedSubMenu : public KVOFecContextualSubMenu {
  KVO_DECLARE_CLASS
 protected:
  // Runs again for each request. It first releases the chain of the previous request and empties
  // the head, since appending to the old chain would offer the same starters twice.
  void Init() override {
    KVOCmdAccess::ReleaseChain(_menu);
    _menu = nullptr;
    KVOCmdAccess* last = nullptr;
    // A starter no workshop has a header for.
    auto* save = new KVOCmdStarter("SelectionSave", 2);
    save->SetCommand("SelectionSave", 0);
    UpdateFirstAndLast(save, _menu, last);
    // A null access leaves the chain as it is: neither the head nor the tail moves, and the
    // starter added before stays reachable.
    UpdateFirstAndLast(nullptr, _menu, last);
    KVOBaseUnknown_var link(NewFrmPlain());
    // The link items go after the current tail, which is then moved to the last of them. The call
    // with a null link adds nothing, so the dump has three lines and not five.
    AddLinkItems(last, link.get(), _menu, last);
    AddLinkItems(last, nullptr, _menu, last);
  }
};
// Ties the class to the type name "FrmTestLinked", which is how an object made with that name
// comes to offer this sub-menu.
KVO_IMPLEMENT_EXTENSION(LinkedSubMenu, DataExtension, KVOFecContextualSubMenu, "FrmTestLinked")
KVO_TIE(KVOIContextualSubMenu, LinkedSubMenu)

TEST_F(WorkshopTest, ASubMenuIsOfferedUnderItsPreconditionAndRebuiltAtEachRequest) {
  KVOBaseUnknown_var background(new KVOObject("KVOFrmViewerBackground"));
  // This has to come before the workshop is loaded. CenterGraph already has a header then, while
  // Paste and ReframeOnSelection are printed without one.
  EXPECT_EQ(
      "starter Paste (no header)\n"
      "separator Separator0\n"
      "starter ReframeOnSelection (no header)\n"
      "starter CenterGraph available\n",
      Dump(KVOSubMenuPreconditions::GetOfferedSubMenu(background.get())))
      << "its starters name headers of a workshop not loaded yet";
  ASSERT_EQ(S_OK, frame->LoadWorkshop(KVOApplicationFrame::GeneralWorkshop));
  KVOCmdAccess* first = KVOSubMenuPreconditions::GetOfferedSubMenu(background.get());
  std::string dump = Dump(first);
  EXPECT_NE(std::string::npos, dump.find("starter ReframeOnSelection unavailable")) << dump;
  // Position 0 means that the line is the first of the dump; find would give another number if
  // Paste had moved.
  EXPECT_EQ(0u, dump.find("starter Paste available"));

  KVOSubMenuPreconditions::Register("KVOFrmViewerBackground", &OfferedWhenAsked);
  offered = 0;
  EXPECT_EQ(nullptr, KVOSubMenuPreconditions::GetOfferedSubMenu(background.get()));
  KVOBaseUnknown_var plain(NewFrmPlain());
  // The answer is 1 while offered is still 0, which proves that the function registered for the
  // background is not consulted for this object.
  EXPECT_EQ(1, KVOSubMenuPreconditions::IsOffered(plain.get())) << "another type is not asked";
  offered = 1;
  EXPECT_NE(nullptr, KVOSubMenuPreconditions::GetOfferedSubMenu(background.get()));
  // The registration is static and would otherwise go on affecting later requests for this type. A
  // null object is never offered a sub-menu, hence the 0 below.
  KVOSubMenuPreconditions::Unregister("KVOFrmViewerBackground", &OfferedWhenAsked);
  EXPECT_EQ(0, KVOSubMenuPreconditions::IsOffered(nullptr));

  KVOBaseUnknown_var linked(new KVOObject("FrmTestLinked"));
  KVOIContextualSubMenu_var menu(linked);
  ASSERT_TRUE(menu);
  // Of the three starters only Isolate gets a header, so the dump shows both outcomes side by
  // side.
  new KVOCommandHeader("Isolate", "KVOZukCommands", "KVOZOLTIsolateCom", nullptr, 1);
  EXPECT_EQ(
      "starter SelectionSave (no header)\n"
      "starter UpdateLink (no header)\n"
      "starter Isolate available\n",
      Dump(menu->GetContextualSubMenu()));
}

TEST_F(WorkshopTest, TheBaseTransitionHandlesNothingAndRecordsWhatItWasAsked) {
  KVOExtIWorkbenchTransition::ClearRecords();
  KVOClassHandle<KVOExtIWorkbenchTransition> base(new KVOExtIWorkbenchTransition);
  // The result 0 tells the caller that the workbench change is still to be done. The request is
  // recorded all the same.
  EXPECT_EQ(0, base->DoTransition("PrtWks", "a", "PRDWorkshop", "b"));
  ASSERT_EQ(1u, KVOExtIWorkbenchTransition::GetRecords().size());
  EXPECT_EQ("PRDWorkshop", KVOExtIWorkbenchTransition::GetRecords()[0].to);
  EXPECT_EQ("b", KVOExtIWorkbenchTransition::GetRecords()[0].toData);
  KVOExtIWorkbenchTransition::ClearRecords();
}

TEST_F(WorkshopTest, AWorkbenchNoTransitionAnswersForIsLeftToTheFramesOwn) {
  KVOExtIWorkbenchTransition::ClearRecords();
  ASSERT_EQ(S_OK, frame->LoadWorkshop(KVOApplicationFrame::GeneralWorkshop));
  // Starts at -1, a value the later check does not accept, so the 0 expected after the successful
  // switch must have been written by the call.
  int handled = -1;
  std::string transition;
  // An unknown workbench is refused before any transition is asked, and the workshop loaded before
  // stays in place.
  EXPECT_EQ(E_FAIL, frame->SwitchWorkbench("NoSuchWks", handled, transition));
  EXPECT_TRUE(KVOExtIWorkbenchTransition::GetRecords().empty()) << "nothing is asked";
  EXPECT_EQ(KVOApplicationFrame::GeneralWorkshop, frame->GetWorkshopName());

  ASSERT_EQ(S_OK, frame->SwitchWorkbench("PRDWorkshop", handled, transition));
  EXPECT_EQ(0, handled);
  EXPECT_EQ("KVOExtIWorkbenchTransition", transition);
  EXPECT_EQ("PRDWorkshop", frame->GetWorkshopName());
  // One record in all: the refused switch left none, and the successful one asked once, with the
  // old workshop as origin.
  ASSERT_EQ(1u, KVOExtIWorkbenchTransition::GetRecords().size());
  EXPECT_EQ(KVOApplicationFrame::GeneralWorkshop, KVOExtIWorkbenchTransition::GetRecords()[0].from);
  EXPECT_EQ("PRDWorkshop", KVOExtIWorkbenchTransition::GetRecords()[0].to);
  KVOExtIWorkbenchTransition::ClearRecords();
}
