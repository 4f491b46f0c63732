// The modeler checker: the checks the user's options ask for, what it shows, the options kept between
// runs, the automatic check of journal captures and replays, and the panel of messages.
#include <gtest/gtest.h>

#include <string>

#include "KVOApplicationFrame.h"
#include "KVOCallOnExit.h"
#include "KVOCommandSelector.h"
#include "KVODlgCheckButton.h"
#include "KVODlgCombo.h"
#include "KVODlgEditor.h"
#include "KVODlgRadioButton.h"
#include "KVOEnv.h"
#include "KVOError.h"
#include "KVOFrmEditor.h"
#include "KVOInteractiveApplication.h"
#include "KVOPartBuilder.h"
#include "KVORecord.h"
#include "KVOZukCheckEnginePanel.h"

namespace {
using Outcome = KVOSpecFeature::UpdateBehaviour::Outcome;

KVOBaseUnknown* Unk(KVOSpecFeature* f) {
  return static_cast<KVOISpecObject*>(f);
}

// A part of a sketch, a pad and a pocket edited in the current editor of a frame.
struct Checked {
  // Members are built in the order written, and the later ones depend on it: the sketch needs the
  // builder, the pad and the pocket need the sketch, and the editor needs the builder's document.
  KVOInteractiveApplication app;
  KVOApplicationFrame frame;
  KVOClassHandle<KVOCommandSelector> selector;
  KVOPartBuilder b;
  KVOSpecFeature* sketch = b.Sketch(b.MainBody(), "Sketch.1");
  KVOSpecFeature* pad = b.Pad(b.MainBody(), "Pad.1", sketch);
  KVOSpecFeature* pocket = b.Pocket(b.MainBody(), "Pocket.1", sketch);
  KVOClassHandle<KVOFrmEditor> editor{new KVOFrmEditor(b.Document())};

  Checked() {
    selector.Attach(new KVOCommandSelector);  // made with its creation reference
    b.SetCurrent(pocket);
    KVOCommandSelector::SetDefaultCommandSelectorInstance(selector.get());
    KVOFrmEditor::SetCurrentEditor(editor.get());
    // The checker finds the part to check through the active path of the current editor. With an
    // empty path its Check button does nothing.
    editor->SetUIActiveObject(KVOPathElement(Unk(b.Part())));
  }
  // Panels are only asked to go, and the idle run then destroys them while the editor and the
  // selector are still in place. The two global pointers are reset after that, before the objects
  // they point to are released with the members.
  ~Checked() {
    for (KVODlgDialog* panel : KVODlgDialog::GetPanels()) panel->RequestDelayedDestruction();
    app.RunIdle();
    KVOFrmEditor::SetCurrentEditor(nullptr);
    KVOCommandSelector::SetDefaultCommandSelectorInstance(nullptr);
  }
  // A failure of the update is kept by the failing feature.
  void Update() {
    try {
      static_cast<KVOISpecObject*>(b.Part())->Update();
    } catch (KVOError* e) {
      // The error is thrown by pointer and caught with a reference to give back.
      e->Release();
    }
  }
  // The checker as its header makes it.
  KVOZukCheckEnginePanel* Open() {
    return static_cast<KVOZukCheckEnginePanel*>(fctCreateKVOZukCheckEnginePanel(nullptr));
  }
};

template <class Control>
Control* ControlOf(KVOZukCheckEnginePanel* panel, const char* name) {
  // Null both when no control has that name and when it is of another class, so callers that
  // cannot be sure have to test the result.
  return dynamic_cast<Control*>(panel->FindDialog(name));
}

// The replacement text keeps a panel without a text area apart from one whose area is empty.
std::string EditorText(KVOZukCheckEnginePanel* panel) {
  auto* editor = ControlOf<KVODlgEditor>(panel, "Editor");
  return editor ? editor->GetText().str() : "<no text area>";
}

// Puts the options back as they are when the library is loaded.
void DefaultOptions(KVOZukCheckEnginePanel* panel) {
  // State comes first because the data model and interface checks can be set only while it is
  // chosen.
  ASSERT_EQ(S_OK, panel->FindDialog("State")->Press());
  for (const char* name : {"Warnings   ", "Errors   ", "Data model   ", "Interfaces   "})
    ASSERT_EQ(S_OK, panel->FindDialog(name)->SetUserValue("on"));
}
}  // namespace

TEST(KVOZukCheckEnginePanel, ACheckThatFindsNothingShowsExactlyThatNoInvalidityWasDetected) {
  Checked c;
  // Without this update each feature would be reported as not up to date and the text would not be
  // the one for a sound part.
  c.Update();
  KVOZukCheckEnginePanel* panel = c.Open();
  DefaultOptions(panel);
  EXPECT_EQ(KVODialog::Shown, panel->GetVisibility());
  EXPECT_EQ("", EditorText(panel)) << "nothing checked yet";
  EXPECT_EQ(1, panel->PressOK());
  EXPECT_EQ("No invalidity detected.", EditorText(panel));
  EXPECT_EQ("No invalidity detected.", panel->GetShownText().str());
}

TEST(KVOZukCheckEnginePanel, TheOptionsChooseTheKindsTheLevelsAndTheBehaviourOfTheCheck) {
  // A part not updated since its pocket learnt that it fails: its features are warnings of the data
  // model and the pocket an error of the update's simulation.
  struct Case {
    const char* what;
    const char* kind;  // the radio button chosen
    bool dataModel, interfaces, warnings, errors;
    const char* behaviour;  // chosen under "Simulation " only
    std::string expected;
  };
  // One line for each of the seven features of the part, the two bodies beside PartBody included,
  // such as "Warning: Part1 is not up to date".
  std::string notUpToDate;
  for (const char* feature :
       {"Part1", "PartBody", "Sketch.1", "Pad.1", "Pocket.1", "External References", "Construction"})
    notUpToDate += std::string("Warning: ") + feature + " is not up to date\n";
  const std::string wouldFail = "Error: Pocket.1 would fail to update: bad input\n";
  // The same part gives each result. With warnings off, the seven warnings of the data model
  // vanish and the text says that nothing was detected; with errors off, the one error of the
  // simulation vanishes in the same way.
  const Case cases[] = {
      {"data model, warnings", "State", true, false, true, true, "none", notUpToDate},
      {"data model, errors only", "State", true, true, false, true, "none", "No invalidity detected."},
      {"no kind of state checked", "State", false, false, true, true, "Update", "No invalidity detected."},
      {"simulation of nothing", "Simulation ", true, true, true, true, "none", "No invalidity detected."},
      {"simulation of the update", "Simulation ", true, false, true, true, "Update", wouldFail},
      {"simulation, warnings only", "Simulation ", true, false, true, false, "Update",
       "No invalidity detected."},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Checked c;
    // The part is not updated afterwards, so the pocket keeps no error of its own. Only simulating
    // the update can bring the failure out.
    c.pocket->GetUpdateBehaviour() = {Outcome::Failure, "bad input", {}};
    KVOZukCheckEnginePanel* panel = c.Open();
    const auto onOff = [](bool on) { return on ? "on" : "off"; };
    // The state's checks are set while "State" is chosen, the behaviour while "Simulation " is.
    ASSERT_EQ(S_OK, panel->FindDialog("Data model   ")->SetUserValue(onOff(k.dataModel)));
    ASSERT_EQ(S_OK, panel->FindDialog("Interfaces   ")->SetUserValue(onOff(k.interfaces)));
    ASSERT_EQ(S_OK, panel->FindDialog("Warnings   ")->SetUserValue(onOff(k.warnings)));
    ASSERT_EQ(S_OK, panel->FindDialog("Errors   ")->SetUserValue(onOff(k.errors)));
    // Pressed after the checks are set, since choosing "Simulation " makes the state's checks
    // insensitive.
    ASSERT_EQ(S_OK, panel->FindDialog(k.kind)->Press());
    if (!panel->GetStateRadio()) {
      ASSERT_EQ(S_OK, panel->FindDialog("Behaviors  ")->SetUserValue(k.behaviour));
    }
    EXPECT_EQ(1, panel->PressOK());
    EXPECT_EQ(k.expected, EditorText(panel));
    // Leaves "State" chosen, which the next case relies on when it sets the data model check
    // straight after opening its panel.
    DefaultOptions(panel);
  }
}

TEST(KVOZukCheckEnginePanel, TheOptionsChosenAreThoseTheNextCheckerOpensWith) {
  Checked c;
  KVOZukCheckEnginePanel* first = c.Open();
  DefaultOptions(first);
  ASSERT_EQ(S_OK, first->FindDialog("Warnings   ")->SetUserValue("off"));
  ASSERT_EQ(S_OK, first->FindDialog("Simulation ")->Press());
  ASSERT_EQ(S_OK, first->FindDialog("Behaviors  ")->SetUserValue("Update"));
  EXPECT_EQ(1, first->PressCancel());
  // Cancel only asks for the destruction, and the idle run carries it out. The pointer first must
  // not be used beyond this line.
  c.app.RunIdle();
  ASSERT_TRUE(KVODlgDialog::GetPanels().empty()) << "Close ends the checker";

  KVOZukCheckEnginePanel* second = c.Open();
  // Three choices made in the first panel, warnings off, simulation chosen and behaviour "Update",
  // are found again here, while errors stay on as they were left.
  EXPECT_EQ(0, second->GetWarningOpt());
  EXPECT_EQ(1, second->GetErrorOpt());
  EXPECT_EQ(0, second->GetStateRadio());
  EXPECT_EQ("Update", ControlOf<KVODlgCombo>(second, "Behaviors  ")->GetValueText());
  EXPECT_EQ(1, ControlOf<KVODlgCombo>(second, "Behaviors  ")->GetSensitivity());
  EXPECT_EQ(0, second->FindDialog("Data model   ")->GetSensitivity()) << "the state's checks wait for State";
  ASSERT_EQ(S_OK, second->FindDialog("State")->Press());
  EXPECT_EQ(0, second->FindDialog("Behaviors  ")->GetSensitivity());
  EXPECT_EQ(1, second->FindDialog("Data model   ")->GetSensitivity());
  DefaultOptions(second);
}

TEST(KVOZukCheckEnginePanel, WithoutAPartOnTheActivePathCheckDoesNothing) {
  Checked c;
  c.editor->SetUIActiveObject(KVOPathElement());
  KVOZukCheckEnginePanel* panel = c.Open();
  // The button is enabled and the press goes through, which a disabled one would answer with -1.
  // Still, not even "No invalidity detected." appears, since nothing was checked.
  EXPECT_EQ(1, panel->PressOK());
  EXPECT_EQ("", EditorText(panel));
  EXPECT_EQ(1, panel->GetSensitivity());
}

TEST(KVOZukCheckEnginePanel, JournalsAreCheckedAtOnceAndShownOnlyWhenSomethingIsFound) {
  // The pocket keeps the error of its last update.
  struct Case {
    const char* what;
    bool capture;
    bool failing;
    bool noAutoApply;
    // A checker that is not shown must have asked for its own destruction, so the two are tested
    // as opposites below.
    bool shown;
    bool options;
  };
  const Case cases[] = {
      {"replay of a sound part", false, false, false, false, false},
      {"capture of a sound part", true, false, false, false, false},
      {"replay of a failing part", false, true, false, true, false},
      {"replay with the automatic check off", false, false, true, true, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Checked c;
    if (k.failing) c.pocket->GetUpdateBehaviour() = {Outcome::Failure, "bad input", {}};
    c.Update();
    KVORecord record;
    (k.capture ? record.SetCapture(1) : record.SetReplay(1));
    // Set up before the override, so the environment is put back even when an assertion leaves the
    // loop early.
    KVOCallOnExit restore([] {
      KVORemoveEnvOverride("KVOGofNoAutoApply");
      KVOResetEnvCache();
    });
    KVOSetEnvOverride("KVOGofNoAutoApply", k.noAutoApply ? "1" : nullptr);
    // The environment is cached, so the new value is seen only once the cache is reset.
    KVOResetEnvCache();
    // The record and the override have to be in place by now, because the automatic check runs
    // while the checker is being created: its outcome is tested below without any press of the
    // button.
    KVOClassHandle<KVOCommand> panel(fctCreateKVOZukCheckEnginePanel(nullptr));
    auto* checker = dynamic_cast<KVOZukCheckEnginePanel*>(panel.get());
    ASSERT_TRUE(checker);
    EXPECT_EQ(k.shown, checker->GetVisibility() == KVODialog::Shown);
    EXPECT_EQ(!k.shown, checker->IsDestructionRequested() == 1);
    EXPECT_EQ(k.options, checker->FindDialog("State") != nullptr);
    if (k.failing) {
      // This is the error the pocket kept from its real update, worded differently from the "would
      // fail to update" of a simulation.
      EXPECT_EQ("Error: Pocket.1: its last update failed: bad input\n", EditorText(checker));
      EXPECT_EQ(-1, checker->PressOK()) << "Check is disabled";
    }
    if (!k.shown) {
      EXPECT_EQ(nullptr, checker->FindDialog("Editor")) << "a checker never built has no text area";
    }
  }
}

TEST(KVOZukCheckEnginePanel, MessagesGivenAreShownWithoutOptionsNorCheck) {
  Checked c;
  KVOListValKVOUnicodeString messages;
  messages.Append("Error: Pad.1 is broken");
  messages.Append("Warning: Pocket.1 is not up to date");
  // This constructor takes messages that are ready to show. The panel then has neither levels nor
  // checks to choose, and its Check button is disabled.
  auto* panel = new KVOZukCheckEnginePanel(c.frame.GetApplicationDocument(), nullptr, messages);
  panel->SetVisibility(KVODialog::Shown);
  // Each message ends with a line break, the last one too.
  EXPECT_EQ("Error: Pad.1 is broken\nWarning: Pocket.1 is not up to date\n", EditorText(panel));
  EXPECT_EQ(nullptr, panel->FindDialog("Levels"));
  EXPECT_EQ(nullptr, panel->FindDialog("Checks perfomed"));
  EXPECT_EQ(0, panel->GetOKSensitivity());
  EXPECT_EQ(-1, panel->PressOK());
  // Closing the window is enough to end the panel: it is gone after the idle run, and the test
  // must not delete it.
  EXPECT_EQ(1, panel->CloseWindow());
  c.app.RunIdle();
  EXPECT_TRUE(KVODlgDialog::GetPanels().empty());
}
