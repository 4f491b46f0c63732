// The combo header keeps every toolbar's combo in step with its lines, selection and sizes; the
// current-body header fills it from the UI-active part and makes the body chosen current.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "KVOApplication.h"
#include "KVOCallbackManager.h"
#include "KVOCmdStarter.h"
#include "KVODlgCombo.h"
#include "KVOFrmEditor.h"
#include "KVOIPrtPart.h"
#include "KVOMechComboHeader.h"
#include "KVOMechComboRepTBar.h"
#include "KVOMechHeaderCurrentTool.h"
#include "KVOPartBuilder.h"

namespace {
// The cast goes through KVOISpecObject, so the pointer handed out is that interface's. Where a
// test needs the object itself, it compares GetImpl(0) on both sides.
KVOBaseUnknown* Unk(KVOSpecFeature* f) {
  return static_cast<KVOISpecObject*>(f);
}
// The count takes in every callback on the publisher's default manager, whoever set it, so only
// the difference between two readings says something about the header.
int Subscriptions(KVOBaseUnknown* publisher) {
  return GetDefaultCallbackManager(publisher)->CountCallbacks();
}

std::vector<std::string> Lines(const KVODlgCombo& combo) {
  std::vector<std::string> out;
  for (int i = 0; i < combo.GetLineCount(); ++i) out.push_back(combo.GetLine(i).str());
  return out;
}
// Reads the header's own texts, so that a test can hold them against the lines of a combo that
// shows them.
std::vector<std::string> Lines(const KVOMechComboHeader& header) {
  std::vector<std::string> out;
  for (const KVOUnicodeString& text : header.GetTexts()) out.push_back(text.str());
  return out;
}

// One toolbar: the dialog that carries the combo, and a starter under the header's name. The
// starter's creation reference is released at once, which leaves the handle as its holder. The
// dialog is only asked to go in the destructor and really goes in a later idle pass, so a test
// that ends with a toolbar needs RunIdle afterwards.
struct Toolbar {
  explicit Toolbar(const char* headerName) : starter(new KVOCmdStarter(headerName, 1)) { starter->Release(); }
  ~Toolbar() { dialog->RequestDelayedDestruction(); }
  // Has the header make its representation for this toolbar and returns the combo inside it. The
  // result is null when the header makes none or one of another class, so callers assert on it
  // before use.
  KVODlgCombo* Show(KVOMechComboHeader* header) {
    auto* rep = dynamic_cast<KVOMechComboRepTBar*>(header->CreateToolbarRep(starter.get(), dialog.get()));
    return rep ? rep->GetCombo() : nullptr;
  }
  KVOClassHandle<KVODialog> dialog{new KVODialog(nullptr, "Toolbar")};
  KVOClassHandle<KVOCmdStarter> starter;
};

// The application is declared before the header and so outlives it. The destructor body runs while
// both still exist, after the toolbars local to the test body have asked for their destruction.
struct ComboHeader : ::testing::Test {
  ~ComboHeader() override {
    app.RunIdle();
    app.RunIdle();
  }
  KVOApplication app;
  KVOClassHandle<KVOMechComboHeader> header{new KVOMechComboHeader("Combo", 0x40000)};
};
}  // namespace

TEST_F(ComboHeader, LinesGoInBeforeTheLineAtTheirPositionOrAtTheEnd) {
  Toolbar toolbar("Combo");
  KVODlgCombo* combo = toolbar.Show(header.get());
  ASSERT_NE(nullptr, combo);
  // The cases build on each other: each starts from the lines the one before left, so their order
  // matters. D at 2 in C, A, B goes before B and gives C, A, D, B.
  struct Case {
    const char* text;
    int position;
    std::vector<std::string> after;
  } cases[] = {
      {"A", 0, {"A"}},  // no line at 0 yet: appended
      {"B", -1, {"A", "B"}},
      {"C", 0, {"C", "A", "B"}},  // before the first
      {"D", 2, {"C", "A", "D", "B"}},
      {"E", 4, {"C", "A", "D", "B", "E"}},  // one past the last: appended
      {"F", 99, {"C", "A", "D", "B", "E", "F"}},
  };
  for (const Case& c : cases) {
    // The last argument is the line's state, read back from the combo below.
    header->AddLine(c.text, c.position, 64);
    EXPECT_EQ(c.after, Lines(*header.get())) << c.text;
    EXPECT_EQ(c.after, Lines(*combo)) << c.text;
  }
  EXPECT_EQ(64, combo->GetLineState(2));
  header->ClearLines();
  EXPECT_EQ(0, header->GetTexts().Size());
  EXPECT_EQ(0, combo->GetLineCount());
}

TEST_F(ComboHeader, ASelectionOutsideTheLinesChangesNothing) {
  // The lines exist before the toolbar does, so the combo has to take them over when it is made.
  for (const char* text : {"A", "B", "C"}) header->AddLine(text, -1, 64);
  Toolbar toolbar("Combo");
  KVODlgCombo* combo = toolbar.Show(header.get());
  // These cases also run on one header, so a refused index shows the selection of the case before.
  // With three lines, 3 and -2 are refused and 1 stays, while -1 is accepted and means no line.
  struct Case {
    int index, selected;
  } cases[] = {{1, 1}, {3, 1}, {-2, 1}, {2, 2}, {-1, -1}, {0, 0}};
  for (const Case& c : cases) {
    // SetSelect answers the selection in force after the call, not the index asked for:
    // SetSelect(3, 0) returns 1 here.
    EXPECT_EQ(c.selected, header->SetSelect(c.index, 0)) << c.index;
    EXPECT_EQ(c.selected, combo->GetSelect()) << c.index;
  }
  header->ClearSelect();
  EXPECT_EQ(-1, header->GetSelected());
  EXPECT_EQ(-1, combo->GetSelect());
}

TEST_F(ComboHeader, AToolbarShownLaterStartsFromWhatTheHeaderKeeps) {
  Toolbar first("Combo");
  KVODlgCombo* early = first.Show(header.get());
  header->AddLine("A", -1, 64);
  header->AddLine("B", -1, 64);
  header->SetSelect(1, 0);
  header->SetVisibleTextWidth(13);
  header->SetVisibleTextHeight(4);
  header->SetDropDownTextWidth(40);
  // Unlike the two visible sizes, this width reaches only the combos that exist at the time of the
  // call. The early one gets 40, the later one starts at 0.
  EXPECT_EQ(40, early->GetDropDownTextWidth());

  Toolbar second("Combo");
  KVODlgCombo* late = second.Show(header.get());
  ASSERT_NE(nullptr, late);
  EXPECT_EQ((std::vector<std::string>{"A", "B"}), Lines(*late));
  EXPECT_EQ(1, late->GetSelect());
  EXPECT_EQ(13, late->GetVisibleTextWidth());
  EXPECT_EQ(4, late->GetVisibleTextHeight());
  EXPECT_EQ(0, late->GetDropDownTextWidth()) << "the drop-down width is not kept";
  EXPECT_EQ("widgetCombo", late->GetName().str());
  // The first part is the style the fixture gave the header; the high bit is added on the way to
  // the combo.
  EXPECT_EQ(0x40000u | 0x80000000u, late->GetStyle());
  EXPECT_EQ(2, header->GetReps().Size());

  // Both combos follow from now on.
  header->AddLine("C", 0, 64);
  // C went in at 0, so both combos now read C, A, B and the selected B has index 2 instead of 1.
  EXPECT_EQ(Lines(*early), Lines(*late));
  EXPECT_EQ(2, late->GetSelect()) << "the selected line moved down with it";
  // The starter tells the header which of its representations to drop; the one of the second
  // toolbar stays.
  header->DestroyToolbarRep(first.starter.get());
  EXPECT_EQ(nullptr, first.starter->GetRep());
  EXPECT_EQ(1, header->GetReps().Size());
  // The header starts no command, so a caller must be ready for null.
  EXPECT_EQ(nullptr, header->StartCommand());
  // Without a starter no representation is made, and the answer is null rather than a combo nobody
  // could find again.
  EXPECT_EQ(nullptr, header->CreateToolbarRep(nullptr, second.dialog.get()));
}

// A toolbar that goes with its representations leaves the header nothing to reach.
TEST_F(ComboHeader, AToolbarThatGoesTakesItsRepresentationOutOfTheHeader) {
  {
    Toolbar toolbar("Combo");
    ASSERT_NE(nullptr, toolbar.Show(header.get()));
  }
  // Leaving the block only requested the dialog's destruction; these passes carry it out.
  app.RunIdle();
  app.RunIdle();
  EXPECT_EQ(0, header->GetReps().Size());
  // Nothing is expected of these two calls except that they return: with a representation still
  // listed, they would reach into a combo that is gone.
  header->AddLine("A", -1, 64);
  header->SetSelect(0, 1);
}

namespace {
// A part document in an editor that is current and has the part UI-active. The header stays null
// until Shown, so a test can add bodies or read reference counts first. The editor is declared
// after the builder because it is constructed on the builder's document.
struct CurrentBody : ::testing::Test {
  CurrentBody() {
    KVOFrmEditor::SetCurrentEditor(editor.get());
    SetUIActive(Unk(b.Part()));
  }
  // The header and the toolbar go while the editor is still there and current, and the idle passes
  // come last, to finish the destruction the toolbar asked for.
  ~CurrentBody() override {
    header = KVOClassHandle<KVOMechHeaderCurrentTool>();
    toolbar.reset();
    KVOFrmEditor::SetCurrentEditor(nullptr);
    app.RunIdle();
    app.RunIdle();
  }
  // A null object gives an empty path, which is how the tests say that nothing is UI-active.
  void SetUIActive(KVOBaseUnknown* object) const {
    KVOPathElement path;
    if (object) path.AddChildElement(object);
    editor->SetUIActiveObject(path);
  }
  // Makes the header on the first call only; a later call puts the same header in a new toolbar. A
  // test that wants a fresh header has to reset the handle first.
  KVODlgCombo* Shown() {
    if (!header)
      header = KVOClassHandle<KVOMechHeaderCurrentTool>(new KVOMechHeaderCurrentTool("KVOMechCurrentTool"));
    toolbar = std::make_unique<Toolbar>("KVOMechCurrentTool");
    return toolbar->Show(header.get());
  }
  // Asks the part itself for its current body, so the answer does not depend on what the header or
  // the combo believes.
  KVOSpecFeature* CurrentTool() const {
    return KVOSpecFeature::From(KVOISpecObject_var(KVOIPrtPart_var(Unk(b.Part()))->GetCurrentTool().get()));
  }

  KVOApplication app;
  KVOPartBuilder b;
  KVOClassHandle<KVOFrmEditor> editor{new KVOFrmEditor(b.Document())};
  KVOClassHandle<KVOMechHeaderCurrentTool> header;
  std::unique_ptr<Toolbar> toolbar;
};
}  // namespace

TEST_F(CurrentBody, ClosedItShowsTheCurrentBodyOnly) {
  // Adding a body does not make it current, so the closed combo still has to show PartBody.
  b.Body("Body.2");
  KVODlgCombo* combo = Shown();
  ASSERT_NE(nullptr, combo);
  EXPECT_EQ((std::vector<std::string>{"PartBody"}), Lines(*combo));
  EXPECT_EQ(0, combo->GetSelect());
  EXPECT_EQ(6, combo->GetVisibleTextHeight());
  EXPECT_EQ(13, combo->GetVisibleTextWidth());
  EXPECT_EQ("Current body", combo->GetTitle().str());
  EXPECT_EQ("Current body", combo->GetShortHelp().str());
  // The header holds implementation pointers, hence GetImpl(0) on the expected side.
  EXPECT_EQ(Unk(b.Part())->GetImpl(0), header->GetPartImpl());
  EXPECT_EQ(Unk(b.MainBody())->GetImpl(0), header->GetToolImpl());
  EXPECT_EQ("KVOMechComboHeader", header->GetResourceFile(0).str());
  EXPECT_EQ("KVOCommandHeader", header->GetResourceFile(1).str());
}

// The height is the number of bodies, up to 12: two others and PartBody give 3, nineteen others
// give 20 bodies but still 12. The width is the longest name's length, but at least 15: a name of
// 15 letters stays at 15, one of 30 gives 30.
TEST_F(CurrentBody, DroppedDownItListsTheVisibleBodiesSizedByTheirCountAndNames) {
  struct Case {
    int others;
    std::string longName;
    int height, width;
  } cases[] = {
      {2, "", 3, 15},
      {19, "", 12, 15},
      {2, "Body.Of.Fifteen", 4, 15},
      {2, "A Body Named By Thirty Letters", 4, 30},
  };
  for (const Case& c : cases) {
    KVOPartBuilder part;
    // Numbering from 10 keeps these names at seven characters, well below the minimum width, so
    // only longName can widen the list.
    for (int i = 0; i < c.others; ++i) part.Body(("Body." + std::to_string(i + 10)).c_str());
    if (!c.longName.empty()) part.Body(c.longName.c_str());
    KVOClassHandle<KVOFrmEditor> own(new KVOFrmEditor(part.Document()));
    // The case's own editor has to be current, with its part UI-active, before Shown makes the
    // header, because the header connects to the editor it finds then.
    KVOFrmEditor::SetCurrentEditor(own.get());
    KVOPathElement path;
    path.AddChildElement(Unk(part.Part()));
    own->SetUIActiveObject(path);
    header = KVOClassHandle<KVOMechHeaderCurrentTool>();
    KVODlgCombo* combo = Shown();
    // The full list is filled in by dropping down; until then the combo holds the current body
    // alone.
    ASSERT_EQ(S_OK, combo->DropDown());
    // The one added is PartBody, which the builder brings along.
    const int bodies = c.others + 1 + (c.longName.empty() ? 0 : 1);
    EXPECT_EQ(bodies, combo->GetLineCount()) << bodies;
    EXPECT_EQ(c.height, combo->GetVisibleTextHeight()) << bodies;
    EXPECT_EQ(c.width, combo->GetDropDownTextWidth()) << c.longName;
    EXPECT_EQ("PartBody", combo->GetLine(combo->GetSelect()).str()) << "the current body stays selected";
    // The header and its toolbar go before this case's editor and part do at the end of the
    // iteration, and the fixture's editor becomes current again.
    header = KVOClassHandle<KVOMechHeaderCurrentTool>();
    toolbar.reset();
    KVOFrmEditor::SetCurrentEditor(editor.get());
  }
}

TEST_F(CurrentBody, ACurrentFeatureOutsideEveryVisibleBodyLeavesNoLineSelected) {
  KVOSpecFeature* hidden = b.Body("Hidden Body");
  b.Body("Body.2");
  // A show flag of 1 hides the body, which leaves it out of the dropped-down list but does not
  // stop it from being current.
  hidden->SetShowFlag(1);
  b.SetCurrent(hidden);
  KVODlgCombo* combo = Shown();
  EXPECT_EQ((std::vector<std::string>{"Hidden Body"}), Lines(*combo)) << "closed, the current body";
  ASSERT_EQ(S_OK, combo->DropDown());
  EXPECT_EQ((std::vector<std::string>{"Body.2", "PartBody"}), Lines(*combo));
  EXPECT_EQ(-1, combo->GetSelect());
  EXPECT_EQ(-1, header->GetSelected());
}

TEST_F(CurrentBody, ChoosingALineMakesItsBodyCurrentAndTheComboClosesOnIt) {
  KVOSpecFeature* second = b.Body("Body.2");
  b.Body("Body.3");
  KVODlgCombo* combo = Shown();
  ASSERT_EQ(S_OK, combo->DropDown());
  ASSERT_EQ((std::vector<std::string>{"Body.2", "Body.3", "PartBody"}), Lines(*combo));
  // Stands for the user choosing the line by its text.
  ASSERT_EQ(S_OK, combo->SetUserValue("Body.2"));
  EXPECT_EQ(second, CurrentTool());
  // Body.2 is the first of the three lines, so the header's own selection is 0.
  EXPECT_EQ(0, header->GetSelected());

  // The UI activation that follows brings back the closed form, on the new current body.
  SetUIActive(Unk(b.Part()));
  EXPECT_EQ((std::vector<std::string>{"Body.2"}), Lines(*combo));
  EXPECT_EQ(Unk(second)->GetImpl(0), header->GetToolImpl());
}

TEST_F(CurrentBody, WithoutAUIActivePartItKeepsItsLastContent) {
  KVODlgCombo* combo = Shown();
  SetUIActive(nullptr);
  // Dropping down still succeeds, but with no part to list the line from before stays.
  ASSERT_EQ(S_OK, combo->DropDown());
  EXPECT_EQ((std::vector<std::string>{"PartBody"}), Lines(*combo));
  combo->SetSelect(0, 1);
  EXPECT_EQ(b.MainBody(), CurrentTool()) << "nothing to choose from";
}

// The header leaves the editor it subscribed to, even when another editor is current by then.
TEST_F(CurrentBody, GoingItLetsGoOfThePartTheBodyAndItsEditor) {
  // Reference counts and callbacks are read on the implementation object, the one the header
  // holds.
  KVOBaseUnknown* part = Unk(b.Part())->GetImpl(0);
  KVOBaseUnknown* body = Unk(b.MainBody())->GetImpl(0);
  // The starting values are read before the header exists, since the document and the editor have
  // references and callbacks of their own.
  const ULONG held = part->GetRefCount();
  const int onEditor = Subscriptions(editor->GetImpl(0)), onPart = Subscriptions(part),
            onBody = Subscriptions(body);
  Shown();
  EXPECT_EQ(held + 1, part->GetRefCount());
  EXPECT_EQ(onEditor + 1, Subscriptions(editor->GetImpl(0)));
  EXPECT_EQ(onPart + 1, Subscriptions(part));
  EXPECT_EQ(onBody + 1, Subscriptions(body));
  // A second editor on the same document becomes current before the header goes. A header that
  // looked up the current editor to unsubscribe would leave its callback on the first one, and the
  // count there would stay one too high.
  KVOClassHandle<KVOFrmEditor> other(new KVOFrmEditor(b.Document()));
  KVOFrmEditor::SetCurrentEditor(other.get());
  header = KVOClassHandle<KVOMechHeaderCurrentTool>();
  EXPECT_EQ(held, part->GetRefCount());
  EXPECT_EQ(onEditor, Subscriptions(editor->GetImpl(0)));
  EXPECT_EQ(onPart, Subscriptions(part));
  EXPECT_EQ(onBody, Subscriptions(body));
  // The other editor ends with this test, so it must not stay current.
  KVOFrmEditor::SetCurrentEditor(editor.get());
}
