// Activation and deactivation of selected features with what depends on them and what they hold: the
// direction of a swap, locked activities, sketch elements, sets applied at once, the panel's check
// boxes and what OK applies, one undo step and the update after.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KVOApplicationFrame.h"
#include "KVOBaseUnknown_WR.h"
#include "KVOCSO.h"
#include "KVOCommandHeader.h"
#include "KVOCommandSelector.h"
#include "KVOCommandsTestObjects.h"
#include "KVODiaNoEngine.h"
#include "KVODlgCheckButton.h"
#include "KVODlgLabel.h"
#include "KVODlgNotify.h"
#include "KVOExecLogRecord.h"
#include "KVOFrmEditor.h"
#include "KVOFrmLayout.h"
#include "KVOICkeParm.h"
#include "KVOIExecLogEnv.h"
#include "KVOInteractiveApplication.h"
#include "KVOMfModel.h"
#include "KVOPartBuilder.h"
#include "KVOPrtActiveDlg.h"
#include "KVOPrtUpdateCommandSelector.h"
#include "KVOSpecFeature.h"
#include "KVOZukPartInfrastructureSettingCtrl.h"

namespace {
// A part: Sketch.1, Pad.1 on it, Pocket.1 after the pad (it depends on the pad), Fillet.1 after the
// pocket; a set with two points; the update mode automatic; the journal on.
struct ActiveTest : ::testing::Test {
  ActiveTest() {
    selector.Attach(new KVOCommandSelector);  // made with its creation reference
    sketch = b.Sketch(b.MainBody(), "Sketch.1");
    pad = b.Pad(b.MainBody(), "Pad.1", sketch);
    // Sketch.2 exists only for the pocket. The pocket is made after the pad in the same body and
    // so depends on it, which most cases below rely on.
    pocket = b.Pocket(b.MainBody(), "Pocket.1", b.Sketch(b.MainBody(), "Sketch.2"));
    set = b.Set("Geometrical Set.1", false);
    p1 = b.Point(set, "Point.1", 0, 0, 0);
    p2 = b.Point(set, "Point.2", 1, 0, 0);
    b.SetCurrent(pocket);
    KVOFrmLayout::SetCurrentLayout(layout.get());
    KVOCommandSelector::SetDefaultCommandSelectorInstance(selector.get());
    KVOFrmEditor::SetCurrentEditor(editor.get());
    editor->SetUIActiveObject(KVOPathElement(Unk(b.Part())));
    // With 1 the update is automatic, which is why an Update entry follows the activity changes in
    // the journal.
    KVOZukPartInfrastructureSettingCtrl::Instance()->WriteSetting("UpdateMode", 1);
    KVODlgNotify::ClearRecords();
    // The journal is emptied and started as the last step, so that building the part leaves no
    // entry and the tests can compare its whole text.
    KVOIExecLogEnv::ClearLog();
    KVOIExecLogEnv::StartLog();
  }
  ~ActiveTest() override {
    KVOIExecLogEnv::StopLog();
    KVOIExecLogEnv::ClearLog();
    // The dialog destroys itself after it has applied or been cancelled, so the plain pointer may
    // be used only while the weak reference is not null.
    if (!weak.IsNull()) dialog->RequestDelayedDestruction();
    KVOPrtUpdateCommandSelector::SetOldSelectorAsDefault();
    for (KVODlgDialog* panel : KVODlgDialog::GetPanels()) panel->RequestDelayedDestruction();
    // Carries out the destructions asked for above while the editor and selector are still
    // current.
    app.RunIdle();
    KVOZukPartInfrastructureSettingCtrl::Instance()->WriteSetting("UpdateMode", 0);
    KVOFrmEditor::SetCurrentEditor(nullptr);
    KVOCommandSelector::SetDefaultCommandSelectorInstance(nullptr);
    KVODlgNotify::ClearRecords();
  }
  // Each path runs from the part through the feature's direct father to the feature: Point.1 gives
  // the part, Geometrical Set.1, Point.1. The father is skipped when it is null or the part
  // itself, and the part alone gives a path of one element.
  void Select(std::initializer_list<KVOSpecFeature*> features) {
    KVOCSO* cso = editor->GetCSO();
    cso->Empty();
    for (KVOSpecFeature* f : features) {
      KVOClassHandle<KVOPathElement> path(new KVOPathElement(Unk(b.Part())));
      if (f != b.Part()) {
        if (KVOSpecFeature* father = f->GetFatherFeature(); father && father != b.Part())
          path->AddChildElement(Unk(father));
        path->AddChildElement(Unk(f));
      }
      cso->AddElement(path.get());
    }
  }
  // The command made by its header's argument (null for none).
  KVOPrtActiveDlg* Start(const char* argument) {
    // A null argument is passed on as a null pointer and not as an empty text, because null is
    // what asks for a swap. The text is a local, so the pointer is good only while the constructor
    // runs.
    KVOString text(argument ? argument : "");
    dialog = new KVOPrtActiveDlg(argument ? &text : nullptr);
    // Taken right after construction, so that Alive() can tell when the dialog has gone without
    // touching the plain pointer.
    weak = dialog;
    return dialog;
  }
  bool Alive() const { return !weak.IsNull(); }
  static std::string Names(const KVOListValKVOBaseUnknown_var& list) {
    std::string names;
    for (const KVOBaseUnknown_var& f : list)
      names += (names.empty() ? "" : " ") + KVOSpecFeature::From(f.get())->GetAlias().str();
    return names;
  }
  static std::string Journal() {
    std::string text;
    // Each operation is followed by a space, the last one too, hence the trailing space in
    // expected texts such as "Inactivate Update ".
    for (const KVOExecLogRecord* r : KVOIExecLogEnv::Records()) text += r->GetOperation() + " ";
    return text;
  }
  std::string Activities() {
    std::string text;
    // One digit for each feature, in the order pad, pocket, Point.1, Point.2: "0011" means that
    // the pad and the pocket are inactive and both points active.
    for (KVOSpecFeature* f : {pad, pocket, p1, p2}) text += f->IsActive() ? "1" : "0";
    return text;
  }
  KVODlgCheckButton* Check(const char* name) {
    // Null both when no control has that name and when the control is not a check button.
    return dynamic_cast<KVODlgCheckButton*>(dialog->FindDialog(name));
  }
  KVODiaNoEngine* Engine() { return editor->GetNoEngine(); }

  KVOInteractiveApplication app;
  KVOApplicationFrame frame;
  KVOClassHandle<KVOCommandSelector> selector;
  KVOPartBuilder b;
  KVOSpecFeature *sketch, *pad, *pocket, *set, *p1, *p2;
  // Initialised from the builder's document, so it must stay declared after the builder.
  KVOClassHandle<KVOFrmEditor> editor{new KVOFrmEditor(b.Document())};
  KVOClassHandle<KVOFrmLayout> layout{new KVOFrmLayout};
  KVOPrtActiveDlg* dialog = nullptr;
  KVOBaseUnknown_WR weak;
};
}  // namespace

TEST_F(ActiveTest, DeactivationWithDependantsAsksThenAppliesWhatIsChecked) {
  Select({pad});
  Start("Inactive");
  EXPECT_EQ("Pad.1", Names(dialog->GetSelected()));
  // Searched for and not compared whole, so that other impacted features may be listed as well.
  EXPECT_NE(std::string::npos, Names(dialog->GetImpacted()).find("Pocket.1"));
  EXPECT_EQ(KVODialog::Shown, dialog->GetVisibility());
  EXPECT_EQ("Deactivate", dialog->GetTitle().str());
  ASSERT_NE(nullptr, Check("ImpactCheck1"));
  EXPECT_EQ(1, Check("ImpactCheck1")->IsChecked());
  dialog->PressOK();
  EXPECT_EQ("0011", Activities());
  // The journal must begin with two Inactivate entries, the pad and the pocket; what follows them
  // is left open here.
  EXPECT_EQ(0, Journal().find("Inactivate Inactivate "));
  // OK applies the change at once, but the dialog goes only at the idle moment, so the checks on
  // its work need no idle run.
  app.RunIdle();
  EXPECT_FALSE(Alive());
}

TEST_F(ActiveTest, OkWithTheImpactUncheckedChangesOnlyTheSelection) {
  Select({pad});
  Start("Inactive");
  Check("ImpactCheck1")->SetUserValue("off");
  auto* warning = dynamic_cast<KVODlgLabel*>(dialog->FindDialog("ZukImpactIcon"));
  ASSERT_NE(nullptr, warning);
  EXPECT_EQ(KVODialog::Shown, warning->GetVisibility()) << "the dependants will fail";
  dialog->PressOK();
  // Only the first digit falls: the pocket stays active although the pad it depends on is not.
  EXPECT_EQ("0111", Activities());
  EXPECT_EQ("Inactivate Update ", Journal());
}

TEST_F(ActiveTest, CancelChangesNothingAndClosesItsTransaction) {
  Select({pad});
  Start("Inactive");
  // Read before the cancel, since the dialog is gone by the time the number is compared.
  const int transaction = dialog->GetTransaction();
  ASSERT_NE(0, transaction);
  dialog->PressCancel();
  app.RunIdle();
  EXPECT_FALSE(Alive());
  EXPECT_EQ("1111", Activities());
  EXPECT_NE(transaction, Engine()->GetCurrentTransaction()) << "no transaction is left open";
  // Besides giving the activities back, a cancel must leave no step for the user to undo.
  EXPECT_EQ(0, Engine()->GetUndoCount());
}

TEST_F(ActiveTest, OneUndoGivesEveryActivityBack) {
  Select({pad});
  Start("Inactive");
  dialog->PressOK();
  app.RunIdle();
  ASSERT_EQ("0011", Activities());
  // OK changed two features, yet a single Undo takes "0011" back to "1111", so both changes lie in
  // the same step.
  ASSERT_EQ(S_OK, Engine()->Undo());
  EXPECT_EQ("1111", Activities());
  ASSERT_EQ(S_OK, Engine()->Redo());
  EXPECT_EQ("0011", Activities());
}

TEST_F(ActiveTest, AnUpdateFollowsUnlessASketchIsEdited) {
  Select({pocket});
  Start("Inactive");
  app.RunIdle();
  EXPECT_FALSE(Alive()) << "nothing depends on the pocket: applied at once";
  EXPECT_EQ("Inactivate Update ", Journal());
  // Emptied between the two halves, so that the second text shows only the activation.
  KVOIExecLogEnv::ClearLog();
  KVOPathElement sketchPath(Unk(b.Part()));
  sketchPath.AddChildElement(Unk(b.MainBody()));
  sketchPath.AddChildElement(Unk(sketch));
  // The sketch is now the UI-active object, which is what counts as editing it. The pocket was
  // left inactive by the first half, so the activation has something to change and the absent
  // Update is due to the sketch.
  editor->SetUIActiveObject(sketchPath);
  Select({pocket});
  Start("Active");
  app.RunIdle();
  EXPECT_EQ("Activate ", Journal());
  EXPECT_FALSE(Alive());
  editor->SetUIActiveObject(KVOPathElement(Unk(b.Part())));
}

TEST_F(ActiveTest, SwapTakesTheDirectionOfTheFirstFeatureForTheWholeSelection) {
  KVOMfModel::SetActivity(p2, false);
  struct Case {
    std::vector<KVOSpecFeature*> selection;
    const char* title;
    const char* activities;
  };
  // With Point.1 active and Point.2 inactive, the first order starts from an active feature, so
  // both end inactive ("1100"); the reverse order starts from an inactive one, so both end active
  // ("1111").
  const Case cases[] = {{{p1, p2}, "Deactivate", "1100"}, {{p2, p1}, "Activate", "1111"}};
  for (const Case& c : cases) {
    // Both points are set again in each pass, because the case before leaves them alike and a swap
    // needs them to differ.
    KVOMfModel::SetActivity(p1, true);
    KVOMfModel::SetActivity(p2, false);
    KVOCSO* cso = editor->GetCSO();
    cso->Empty();
    for (KVOSpecFeature* f : c.selection) {
      KVOClassHandle<KVOPathElement> path(new KVOPathElement(Unk(b.Part())));
      path->AddChildElement(Unk(set));
      path->AddChildElement(Unk(f));
      cso->AddElement(path.get());
    }
    Start(nullptr);
    // Read before the idle run, after which the dialog may no longer exist.
    EXPECT_EQ(c.title, dialog->GetTitle().str());
    app.RunIdle();
    EXPECT_EQ(c.activities, Activities()) << c.title;
  }
}

TEST_F(ActiveTest, ALockedActivityIsNeverListedNorChanged) {
  KVOSpecFeature* parameter = b.Add(b.Part(), "BooleanParameter", "Activity.1");
  pocket->DeclareAttribute("Activity", tk_component, 0, 1);
  // The lock sits on the parameter that holds the pocket's activity and not on the pocket, so the
  // parameter has to be attached first for the lock to count.
  pocket->SetFeatureAttr("Activity", parameter, 1);
  KVOICkeParm_var(Unk(parameter))->SetLocked(1);
  Select({pad});
  Start("Inactive");
  // The pocket still depends on the pad; it is left out of the list only because its activity
  // cannot change.
  EXPECT_EQ(std::string::npos, Names(dialog->GetImpacted()).find("Pocket.1"));
  dialog->PressOK();
  EXPECT_TRUE(pocket->IsActive());
  Select({pocket});
  Start("Inactive");
  // With its one feature locked, the selection counts as empty, and the command warns as it does
  // when nothing is selected.
  EXPECT_EQ(0, dialog->GetSelected().Size());
  EXPECT_EQ(1u, KVODlgNotify::GetRecords().size()) << "nothing to deactivate";
  EXPECT_TRUE(pocket->IsActive());
}

// Taken as it is from the update error panel and in the sketcher, a sketch element is deactivated itself;
// otherwise its sketch is.
TEST_F(ActiveTest, ASketchElementStandsForItsSketchOutsideTheErrorPanelAndTheSketcher) {
  KVOSpecFeature* element = b.Add(sketch, "SketchOutput", "Line.1");
  KVOPathElement sketcher(Unk(b.Part()));
  sketcher.AddChildElement(Unk(b.MainBody()));
  sketcher.AddChildElement(Unk(sketch));
  struct Case {
    const char* argument;
    bool inSketcher;
    const char* selected;
    bool elementActive, sketchActive;
  };
  // The first two cases differ only in the argument, and the first and third only in the UI-active
  // object, so either one is enough to keep the element itself.
  const Case cases[] = {
      {"Inactive", false, "Sketch.1", true, false},
      {"InactiveFromErrorPanel", false, "Line.1", false, true},
      {"Inactive", true, "Line.1", false, true},
  };
  for (const Case& c : cases) {
    // Each case deactivates one of the two, so both are made active again before the next.
    KVOMfModel::SetActivity(element, true);
    KVOMfModel::SetActivity(sketch, true);
    editor->SetUIActiveObject(c.inSketcher ? sketcher : KVOPathElement(Unk(b.Part())));
    Select({element});
    Start(c.argument);
    const std::string name = std::string(c.argument) + (c.inSketcher ? " in the sketcher" : "");
    EXPECT_EQ(c.selected, Names(dialog->GetSelected())) << name;
    // The panel shows only when something else depends on the choice. For the sketch it does and
    // OK is needed; otherwise the change is applied without it and there is nothing to press.
    if (Alive() && dialog->GetVisibility() == KVODialog::Shown) dialog->PressOK();  // the pad is on it
    app.RunIdle();
    EXPECT_EQ(c.elementActive, element->IsActive()) << name;
    EXPECT_EQ(c.sketchActive, sketch->IsActive()) << name;
  }
  editor->SetUIActiveObject(KVOPathElement(Unk(b.Part())));
}

TEST_F(ActiveTest, SetsAreAppliedAtOnceToThemAndTheirContents) {
  Select({set});
  Start("Inactive");
  app.RunIdle();
  EXPECT_FALSE(Alive()) << "no panel: nothing else depends on them";
  EXPECT_EQ("1100", Activities());
  // Two Inactivate entries for a set of two points, then one Update for the whole change and not
  // one for each point.
  EXPECT_EQ("Inactivate Inactivate Update ", Journal());
}

TEST_F(ActiveTest, NothingSelectedWarnsInTheWordingOfTheDirection) {
  struct Case {
    const char* argument;
    const char* title;
  };
  for (const Case& c : {Case{"Active", "Activate"}, Case{"Inactive", "Deactivate"}}) {
    // Emptied in each pass, so that the single record read below belongs to this direction.
    KVODlgNotify::ClearRecords();
    Select({});
    Start(c.argument);
    ASSERT_EQ(1u, KVODlgNotify::GetRecords().size()) << c.argument;
    EXPECT_EQ("WarningPanel", KVODlgNotify::GetRecords()[0].name);
    EXPECT_EQ(c.title, KVODlgNotify::GetRecords()[0].title);
    app.RunIdle();
    EXPECT_FALSE(Alive()) << c.argument;
  }
}

TEST_F(ActiveTest, TheChecksFollowWhatWasFound) {
  // An added body: what it holds is aggregated below the operation that adds it.
  KVOSpecFeature* body2 = b.Body("Body.2");
  KVOSpecFeature* pad2 = b.Pad(body2, "Pad.2", b.Sketch(body2, "Sketch.3"));
  KVOSpecFeature* add = b.Boolean(b.MainBody(), "Add", "Add.1", body2);
  struct Case {
    KVOSpecFeature* selected;
    const char* aggregated;
    int impactChecked, impactEnabled, aggregatedChecked, aggregatedEnabled;
  };
  // The pocket depends on the pad, so the impact box is checked and enabled while the other is
  // neither. Add.1 is the reverse: nothing depends on it, but it holds the sketch and the pad of
  // Body.2.
  const Case cases[] = {
      {pad, "", 1, 1, 0, 0},
      {add, "Sketch.3 Pad.2", 0, 0, 1, 1},
  };
  for (const Case& c : cases) {
    Select({c.selected});
    Start("Inactive");
    const std::string name = c.selected->GetAlias().str();
    EXPECT_EQ(c.aggregated, Names(dialog->GetAggregated())) << name;
    ASSERT_NE(nullptr, Check("ImpactCheck1")) << name;
    EXPECT_EQ(c.impactChecked, Check("ImpactCheck1")->IsChecked()) << name;
    EXPECT_EQ(c.impactEnabled, Check("ImpactCheck1")->GetSensitivity()) << name;
    EXPECT_EQ(c.aggregatedChecked, Check("AggregatedCheck1")->IsChecked()) << name;
    EXPECT_EQ(c.aggregatedEnabled, Check("AggregatedCheck1")->GetSensitivity()) << name;
    // The dialog is dropped without OK, so no activity changes and the next case starts from the
    // same part.
    dialog->RequestDelayedDestruction();
    app.RunIdle();
  }
  // OK applies exactly what is checked: the added body's features stay when the box is cleared.
  Select({add});
  Start("Inactive");
  // Add.1 itself is still deactivated by OK; clearing the box spares only the features it holds.
  Check("AggregatedCheck1")->SetUserValue("off");
  dialog->PressOK();
  EXPECT_FALSE(add->IsActive());
  EXPECT_TRUE(pad2->IsActive());
}
