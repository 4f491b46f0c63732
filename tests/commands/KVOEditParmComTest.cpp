// Parameter editing of 3D geometry: the constraints of each selected element shown on its body while
// the command runs and taken away once at each deactivation or cancellation, and the panel that decides
// whether the element's parameters stay displayed, opened only when parameters show in the geometry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DrawShapeParmCommand.h"
#include "KVOApplicationFrame.h"
#include "KVOCSO.h"
#include "KVOCommandSelector.h"
#include "KVODlgCheckButton.h"
#include "KVODlgDialog.h"
#include "KVOEditParmCom.h"
#include "KVOFrmEditor.h"
#include "KVOIDimDimensionStyle.h"
#include "KVOInteractiveApplication.h"
#include "KVOPartBuilder.h"
#include "KVOVisManager.h"
#include "KVOZukPartInfrastructureSettingCtrl.h"

namespace {
// The static cast picks the KVOISpecObject base and the return converts that to KVOBaseUnknown, so
// the paths built here and the interfaces asked for start from a pointer got by the same route.
KVOBaseUnknown* Unk(KVOSpecFeature* f) {
  return static_cast<KVOISpecObject*>(f);
}
using Names = std::vector<std::string>;

// A line on two points of a geometrical set, with a displayed parameter of its length constraint,
// edited in the current editor of a frame; parameters show in the geometry when asked.
struct Edited {
  // Members are initialised in the order they are declared. The application and frame come before
  // all that runs in them, and each feature's initialiser uses the builder and features above it,
  // so moving a line can make it read an unset pointer.
  KVOInteractiveApplication app;
  KVOApplicationFrame frame;
  KVOClassHandle<KVOCommandSelector> selector;
  KVOPartBuilder b;
  KVOSpecFeature* set = b.Set("Geometrical Set.1", false);
  KVOSpecFeature* a = b.Point(set, "Point.1", 0, 0, 0);
  KVOSpecFeature* line = b.Line(set, "Line.1", a, b.Point(set, "Point.2", 10, 0, 0));
  KVOSpecFeature* length = b.Add(line, "LengthParameter", "Length");
  KVOClassHandle<KVOFrmEditor> editor{new KVOFrmEditor(b.Document())};

  explicit Edited(int parametersShown) {
    selector.Attach(new KVOCommandSelector);  // made with its creation reference
    length->SetFeatureAttr("Constraint", b.Constraint(line, "Length.1", line));
    // The parameter starts displayed, so a later Displayed() of 1 means that the run left it alone
    // and 0 means that the run hid it.
    KVOIDimDimensionStyle_var(Unk(length))->SetDisplay(1);
    // The setting belongs to a singleton and outlives this object, which is why the destructor
    // writes 0 back.
    KVOZukPartInfrastructureSettingCtrl::Instance()->WriteSetting("ParametersInGeometry", parametersShown);
    KVOCommandSelector::SetDefaultCommandSelectorInstance(selector.get());
    KVOFrmEditor::SetCurrentEditor(editor.get());
    editor->SetUIActiveObject(KVOPathElement(Unk(b.Part())));
    // Records are cleared and recording is turned on last, so that the first Constraints() call
    // returns what the test caused and nothing from building the part.
    KVOVisManager::GetVisManager()->ClearDispatchRecords();
    KVOVisManager::GetVisManager()->RecordDispatches(true);
  }
  // Recording stops first, then the settings shared between tests go back to their defaults. The
  // running command and the panels are ended and the idle loop run while the editor and selector
  // are still current; only then are both unset, before the members that own them are released.
  ~Edited() {
    KVOVisManager::GetVisManager()->RecordDispatches(false);
    KVOVisManager::GetVisManager()->ClearDispatchRecords();
    KVOZukPartInfrastructureSettingCtrl::Instance()->WriteSetting("ParametersInGeometry", 0);
    // The display flag is static, so a test that confirmed an unchecked box would otherwise make
    // the next test's panel open unchecked.
    DrawShapeParmCommand::SetDisplayFlag(1);
    if (KVOCommand* running = selector->GetActivatedCommand()) running->CancelNow(nullptr, nullptr);
    for (KVODlgDialog* panel : KVODlgDialog::GetPanels()) panel->RequestDelayedDestruction();
    app.RunIdle();
    KVOFrmEditor::SetCurrentEditor(nullptr);
    KVOCommandSelector::SetDefaultCommandSelectorInstance(nullptr);
  }
  // Replaces the selection: the set is emptied first, then each object is added as a path of one
  // element, without the set or part above it.
  void Select(std::initializer_list<KVOBaseUnknown*> objects) {
    editor->GetCSO()->Empty();
    for (KVOBaseUnknown* object : objects) {
      KVOClassHandle<KVOPathElement> path(new KVOPathElement(object));
      editor->GetCSO()->AddElement(path.get());
    }
  }
  // Runs the command as its header does, up to the start of what it made.
  void Run() {
    // The result of the creation call is not kept. The tests find the command through the selector
    // once the idle loop has let it start.
    fctCreateKVOEditParmCom(nullptr);
    app.RunIdle();
  }
  // The constraint changes dispatched since the last call, as "body mode".
  Names Constraints() {
    // Reading also empties the records, so each call covers only what was dispatched since the one
    // before. A record for object "Geometrical Set.1" with arguments "mode 5" becomes "Geometrical
    // Set.1 mode 5"; other notifications are dropped.
    Names sent;
    for (const auto& r : KVOVisManager::GetVisManager()->GetDispatchRecords())
      if (r.notification == "KVOAppendConstraint") sent.push_back(r.object + " " + r.arguments);
    KVOVisManager::GetVisManager()->ClearDispatchRecords();
    return sent;
  }
  KVODlgDialog* Panel() { return KVODlgDialog::FindPanel("ZukParmDisplayModePanel"); }
  int Displayed() {
    // Starting at -1 tells a display that was never read from a real 0 or 1.
    int shown = -1;
    KVOIDimDimensionStyle_var(Unk(length))->GetDisplay(shown);
    return shown;
  }
};
// The records name the set that holds the line and not the line itself: mode 5 is expected once
// the command runs, mode 6 once it is deactivated or ends.
const char* const kShown = "Geometrical Set.1 mode 5";
const char* const kRemoved = "Geometrical Set.1 mode 6";
}  // namespace

TEST(KVOEditParmCom, WithoutParametersInTheGeometryTheConstraintsShowWithoutAPanel) {
  Edited e(0);
  e.Select({Unk(e.line)});
  e.Run();
  EXPECT_EQ(Names{kShown}, e.Constraints());
  EXPECT_EQ(nullptr, e.Panel());
  KVOCommand* running = e.selector->GetActivatedCommand();
  ASSERT_TRUE(dynamic_cast<DrawShapeParmCommand*>(running)) << "it runs until the frame ends it";
  running->CancelNow(nullptr, nullptr);
  e.app.RunIdle();
  // The earlier call emptied the records, so this holds the removal alone and would show a second
  // one.
  EXPECT_EQ(Names{kRemoved}, e.Constraints());
}

TEST(KVOEditParmCom, ObjectsWithoutParameterEditingStartNothing) {
  Edited e(1);
  // The setting is on here, so what keeps the command from starting is the selection: neither a
  // set nor the part has parameters to edit.
  e.Select({Unk(e.set), Unk(e.b.Part())});
  e.Run();
  EXPECT_EQ(Names(), e.Constraints());
  EXPECT_EQ(nullptr, e.Panel());
  EXPECT_EQ(nullptr, e.selector->GetActivatedCommand());
}

TEST(KVOEditParmCom, UncheckedAndConfirmedTheParametersAreHiddenAndTheNextRunOpensUnchecked) {
  Edited e(1);
  e.Select({Unk(e.line)});
  e.Run();
  EXPECT_EQ(Names{kShown}, e.Constraints());
  KVODlgDialog* panel = e.Panel();
  ASSERT_TRUE(panel);
  EXPECT_EQ(KVODialog::Shown, panel->GetVisibility());
  EXPECT_EQ(KVODlgDialog::DefaultOK, panel->GetDefaultButton());
  auto* button = dynamic_cast<KVODlgCheckButton*>(panel->FindDialog("ZukParmDisplayModeButton"));
  ASSERT_TRUE(button);
  EXPECT_EQ(1, button->IsChecked()) << "the parameters stay displayed at first";
  // The box is changed the way a user would change it, and the display is read only after OK, the
  // step that applies it.
  ASSERT_EQ(S_OK, button->SetUserValue("off"));
  EXPECT_EQ(1, panel->PressOK());
  e.app.RunIdle();
  EXPECT_EQ(0, e.Displayed());
  EXPECT_EQ(Names{kRemoved}, e.Constraints()) << "removed once, though the command ends after";
  EXPECT_TRUE(KVODlgDialog::GetPanels().empty()) << "no panel for a command that ends";

  // The selection is still the line and the fixture is still alive, so the only thing that differs
  // from the first run is the choice confirmed there.
  e.Run();
  ASSERT_TRUE(e.Panel());
  EXPECT_EQ(0,
            dynamic_cast<KVODlgCheckButton*>(e.Panel()->FindDialog("ZukParmDisplayModeButton"))->IsChecked());
}

TEST(KVOEditParmCom, EachDeactivationAndCancellationTakesTheConstraintsAwayOnce) {
  struct Case {
    const char* what;
    bool deactivate;  // else cancel
  };
  const Case cases[] = {{"deactivation", true}, {"cancellation", false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // A new fixture for each case ends the command and closes the panel of the case before, so the
    // second case starts with the parameter displayed and the flag at 1.
    Edited e(1);
    e.Select({Unk(e.line)});
    e.Run();
    // Drops the mode 5 record of the run, so that the later comparison is about the removal only.
    e.Constraints();
    KVOCommand* running = e.selector->GetActivatedCommand();
    ASSERT_TRUE(running);
    if (k.deactivate)
      running->DesactivateNow(nullptr, nullptr);
    else
      running->CancelNow(nullptr, nullptr);
    e.app.RunIdle();
    EXPECT_EQ(Names{kRemoved}, e.Constraints());
    // Both sides are booleans: a deactivation expects a panel (true and true), a cancellation
    // expects none (false and false).
    EXPECT_EQ(k.deactivate, e.Panel() != nullptr) << "a deactivated command keeps its panel";
    EXPECT_EQ(1, e.Displayed()) << "only OK changes the display";
  }
}

TEST(KVOEditParmCom, CancelOfThePanelEndsTheCommandWithoutChangingTheDisplay) {
  Edited e(1);
  e.Select({Unk(e.line)});
  e.Run();
  e.Constraints();
  ASSERT_TRUE(e.Panel());
  // The box is cleared before the window is closed, so the 1 read below for both the display and
  // the flag proves that the choice was dropped and not merely never made.
  ASSERT_EQ(S_OK, e.Panel()->FindDialog("ZukParmDisplayModeButton")->SetUserValue("off"));
  EXPECT_EQ(1, e.Panel()->CloseWindow());
  e.app.RunIdle();
  EXPECT_EQ(Names{kRemoved}, e.Constraints());
  EXPECT_TRUE(KVODlgDialog::GetPanels().empty());
  EXPECT_EQ(1, e.Displayed());
  EXPECT_EQ(1, DrawShapeParmCommand::GetDisplayFlag());
}

TEST(KVOEditParmCom, ALateDeactivationOrCancellationAfterThePanelClosedOpensNoOtherPanel) {
  struct Case {
    const char* what;
    bool deactivate;  // else cancel
  };
  const Case cases[] = {{"deactivation", true}, {"cancellation", false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Edited e(1);
    e.Select({Unk(e.line)});
    e.Run();
    // The handle holds the command across PressOK, because the test calls it again after the panel
    // has closed.
    KVOClassHandle<KVOCommand> running(e.selector->GetActivatedCommand());
    ASSERT_TRUE(running && e.Panel());
    EXPECT_EQ(1, e.Panel()->PressOK());
    // Emptied after OK, so the single mode 6 record expected at the end has to come from the late
    // call or the idle run after it.
    e.Constraints();
    // The frame ends the command as it goes.
    if (k.deactivate)
      running->Desactivate(nullptr, nullptr);
    else
      running->Cancel(nullptr, nullptr);
    e.app.RunIdle();
    EXPECT_TRUE(KVODlgDialog::GetPanels().empty());
    EXPECT_EQ(Names{kRemoved}, e.Constraints());
  }
}
