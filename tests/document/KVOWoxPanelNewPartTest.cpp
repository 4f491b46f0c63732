// The panels that name a new part or shape: which names they take, what the part panel's options show
// of the settings, what they write back and change in the new part, and the document given up on Cancel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KVOApplication.h"
#include "KVOApplicationFrame.h"
#include "KVODlgCheckButton.h"
#include "KVODlgDialog.h"
#include "KVODlgEditor.h"
#include "KVODlgNotify.h"
#include "KVODocument.h"
#include "KVOFrmEditor.h"
#include "KVOFrmLayout.h"
#include "KVOI3DGeoVisu.h"
#include "KVOIDocumentEdit.h"
#include "KVOIDruPartInfrastructureSettingAtt.h"
#include "KVOIDruProPartInfrastructureSettingAtt.h"
#include "KVOIEditor.h"
#include "KVOIPartGraph.h"
#include "KVOInstantiateComponent.h"
#include "KVOMfModel.h"
#include "KVOMfViewDefs.h"
#include "KVOPartEdit.h"
#include "KVOSession.h"
#include "KVOSpecContainer.h"
#include "KVOSpecFeature.h"
#include "KVOTestDocuments.h"
#include "KVOUILevelManager.h"
#include "KVOWoxObjectQueries.h"
#include "KVOWoxPanelNewPart.h"
#include "KVOWoxPanelNewShape.h"
#include "KVOZukPartInfrastructureSettingCtrl.h"

namespace {
// Drives the naming panels as a user would and checks the windows, message boxes, documents and
// settings that result. A test makes a document with New, builds a panel on its editor and part
// edit object, then works the controls by name through SetUserValue and PressButton. Settings it
// depends on are written before the document and the panel are made. Frame sets up and undoes the
// state that outlives a single test, so table rows do not influence one another. A test ends by
// closing the editor, unless the part panel already did so when giving the document up.
struct Frame {
  // Declared first, so it is destroyed last: the application frame and the layout go while the
  // application still exists.
  KVOApplication app;
  KVOClassHandle<KVOApplicationFrame> frame{new KVOApplicationFrame};
  KVOClassHandle<KVOFrmLayout> layout{new KVOFrmLayout};
  Frame() {
    KVOMfViewDefs::DeclareViewCustomisation(MfDefault3DView, "3D View", IID_KVOI3DGeoVisu);
    KVODlgNotify::ClearRecords();
    // Answers each message box with OK, so a refused name does not wait for a user. The box is
    // still recorded and can be read afterwards.
    KVODlgNotify::SetAnswerProvider([](const KVODlgNotifyRecord&) { return KVODlgNotify::OKButton; });
  }
  // Settings, records and customisations are reached through static functions and would otherwise
  // carry over into the next Frame. RunIdle comes last, yet still before the members are
  // destroyed, so idle work finds the layout and the application in place.
  ~Frame() {
    KVODlgNotify::SetAnswerProvider(nullptr);
    KVODlgNotify::ClearRecords();
    KVOMfViewDefs::WithdrawViewCustomisation(KVOUnicodeString(MfDefault3DView));
    KVOUILevelManager::Reset();
    KVOZukPartInfrastructureSettingCtrl::Instance()->ResetSettings();
    KVOSession::GetPtrSession()->TakeSaveLoadErrors();
    app.RunIdle();
  }
};

// Null when the document does not offer KVOIEditor.
KVOFrmEditor* EditorOf(KVODocument* d) {
  KVOIEditor_var editor(Unk(d));
  return editor ? editor->RequestEditor() : nullptr;
}

// Goes from the interface back to the implementation class, which is the type the panels'
// constructors take.
KVOPartEdit* EditOf(KVODocument* d) {
  return KVOImplAs<KVOPartEdit>(KVOIPartGraph_var(Unk(d)).get());
}

void Write(const char* setting, int value) {
  // A failed ASSERT in a helper leaves the helper alone, not the test that called it. The failure
  // is recorded and the test runs on with the setting unwritten.
  ASSERT_EQ(S_OK, KVOZukPartInfrastructureSettingCtrl::Instance()->WriteSetting(setting, value)) << setting;
}

int Read(const char* setting) {
  // The result of ReadSetting is not looked at. Starting from -1 keeps a read that wrote nothing
  // from passing for a 0 or a 1.
  int value = -1;
  KVOZukPartInfrastructureSettingCtrl::Instance()->ReadSetting(setting, value);
  return value;
}

KVODialog* Control(KVODialog* panel, const char* name) {
  return panel ? panel->FindDialog(name) : nullptr;
}

// False also stands for a control that is missing or is not a check button, so only a true answer
// proves the control is there.
bool Checked(KVODialog* panel, const char* name) {
  auto* button = dynamic_cast<KVODlgCheckButton*>(Control(panel, name));
  return button && button->IsChecked();
}

KVOSpecFeature* PartOf(KVODocument* d) {
  return KVOMfModel::PartOfContainer(d->GetSpecContainerImpl());
}

// The geometrical sets of the part, ordered or not: the user's, or with own the part's private ones.
int UserSets(KVODocument* d, bool ordered, bool own = false) {
  int count = 0;
  // Walks the whole container rather than the part's direct children, so a set nested in another
  // feature counts as well.
  for (KVOSpecFeature* f : d->GetSpecContainerImpl()->AllFeatures())
    if (f->IsSubTypeOf("HYXTool") && KVOMfModel::IsOrdered(f) == ordered &&
        (f->GetIntegerAttr("SetStatus") == 2) == own)
      ++count;
  return count;
}
}  // namespace

TEST(KVOWoxPanelNewPart, BothPanelsHoldANameToOneRuleAndStayOpenOnARefusal) {
  struct Row {
    const char* name;
    bool part, shape;  // accepted by each
  };
  // The empty name is the one row on which the panels differ: the shape panel takes it, the part
  // panel refuses it.
  const Row rows[] = {{"", false, true},     {"a:b", false, false}, {"a!b", false, false},
                      {"a/b", false, false}, {"..", false, false},  {"Bracket", true, true}};
  for (const char* kind : {"KVOPart", "KVOShape"})
    for (const Row& r : rows) {
      SCOPED_TRACE(std::string(kind) + " \"" + r.name + "\"");
      Frame f;
      const bool shape = std::string(kind) == "KVOShape";
      KVOClassHandle<KVODocument> d = New(kind);
      KVOFrmEditor* editor = EditorOf(d.get());
      ASSERT_TRUE(editor);
      KVODlgDialog* panel =
          shape ? static_cast<KVODlgDialog*>(new KVOWoxPanelNewShape(EditOf(d.get()), editor, d.get()))
                : new KVOWoxPanelNewPart(EditOf(d.get()), editor, d.get(), 0);
      ASSERT_EQ(S_OK, Control(panel, "editor")->SetUserValue(r.name));
      // PressButton answers 1 even when the name is refused, so the outcome has to be read from
      // the window count, the panel's visibility and the boxes.
      ASSERT_EQ(1, panel->PressButton("OK"));
      const bool accepted = shape ? r.shape : r.part;
      EXPECT_EQ(accepted ? 1 : 0, f.layout->GetWindowCount());
      EXPECT_EQ(accepted ? KVODialog::Hidden : KVODialog::Shown, panel->GetVisibility());
      const std::vector<KVODlgNotifyRecord>& boxes = KVODlgNotify::GetRecords();
      // Must stop the test on a mismatch, because boxes[0] is read next.
      ASSERT_EQ(accepted ? 0u : 1u, boxes.size());
      if (!accepted) {
        // The same text is expected for each refusal, including "", "a/b" and "..", which hold
        // neither of the two characters it names.
        EXPECT_NE(std::string::npos, boxes[0].text.find("must not contain the character ':' or '!'"))
            << boxes[0].text;
        EXPECT_EQ("Error", boxes[0].title);
        // The part panel closes the editor as it gives the document up; the shape panel leaves it open.
        panel->PressButton("Cancel");
        if (shape) editor->Close();
      } else {
        // An accepted empty name leaves no typed text to compare. Otherwise the kind is appended:
        // "Bracket" becomes "Bracket.KVOShape" in the shape panel.
        if (*r.name) {
          EXPECT_EQ(std::string(r.name) + (shape ? ".KVOShape" : ".KVOPart"), d->GetDisplayName());
        }
        editor->Close();
      }
    }
}

TEST(KVOWoxPanelNewPart, ThePanelProposesTheDocumentsNameSelected) {
  Frame f;
  KVOClassHandle<KVODocument> d = New("KVOPart");
  // The name is set with its kind, but the field proposes "Bracket" without it.
  ASSERT_EQ(S_OK, d->SetDocumentName(KVOUnicodeString("Bracket.KVOPart")));
  KVOFrmEditor* editor = EditorOf(d.get());
  auto* panel = new KVOWoxPanelNewPart(EditOf(d.get()), editor, d.get(), 0);
  auto* name = dynamic_cast<KVODlgEditor*>(Control(panel, "editor"));
  ASSERT_TRUE(name);
  EXPECT_EQ("Bracket", name->GetText().str());
  EXPECT_EQ(1, name->IsTextSelected());
  EXPECT_EQ(KVODialog::Shown, panel->GetVisibility());
  EXPECT_EQ("Enter part name:", Control(panel, "Partnumber")->GetTitle().str());
  // The untouched proposal has to be acceptable as it stands, so OK opens the window.
  panel->PressButton("OK");
  EXPECT_EQ(1, f.layout->GetWindowCount());
  editor->Close();
}

TEST(KVOWoxPanelNewPart, TheOptionsShowTheSettingsAndFollowHybridDesign) {
  Frame f;
  Write("HybridDesignMode", 1);
  Write("CreateGeometricalSet", 1);
  Write("CreateOrderedGeometricalSet", 0);
  Write("NewPartPanel", 1);
  KVOClassHandle<KVODocument> d = New("KVOPart");
  KVOFrmEditor* editor = EditorOf(d.get());
  // The last argument is 1 in the tests that work the option check boxes and 0 in those that use
  // just the name and the buttons.
  auto* panel = new KVOWoxPanelNewPart(EditOf(d.get()), editor, d.get(), 1);
  EXPECT_TRUE(Checked(panel, "CheckHybridBody"));
  EXPECT_TRUE(Checked(panel, "CheckOpenBody"));
  EXPECT_FALSE(Checked(panel, "CheckOGS"));
  EXPECT_FALSE(Checked(panel, "CheckDisplayPanel")) << "shown checked when the panel is not to show";
  EXPECT_EQ(1, Control(panel, "CheckOGS")->GetSensitivity());
  // The ordered set's box reacts to the change at once, without OK being pressed.
  ASSERT_EQ(S_OK, Control(panel, "CheckHybridBody")->SetUserValue("off"));
  EXPECT_EQ(0, Control(panel, "CheckOGS")->GetSensitivity()) << "no ordered set without hybrid design";
  ASSERT_EQ(S_OK, Control(panel, "CheckHybridBody")->SetUserValue("on"));
  EXPECT_EQ(1, Control(panel, "CheckOGS")->GetSensitivity());
  panel->PressButton("Cancel");  // which closes the editor
}

TEST(KVOWoxPanelNewPart, OKWritesTheOptionsAndAdaptsTheNewPart) {
  struct Row {
    const char* name;
    int setSetting, orderedSetting;
    int given;  // a set the part holds before: 0 none, 1 empty, 2 holding a point
    const char* openBody;
    const char* ordered;
    const char* display;
    int sets, orderedSets;  // the user's sets of the part after OK
    // The settings read back after OK. panelAfter is the reverse of the display box: "off" leaves
    // 1 and "on" gives 0.
    int setAfter, orderedAfter, panelAfter;
  };
  // Unchecking the set's box removes a set only if it is empty. In the two rows that start with a
  // set the setting goes from 1 to 0 either way, but the set holding a point is still counted as
  // 1.
  const Row rows[] = {
      {"nothing changed", 0, 0, 0, "off", "off", "off", 0, 0, 0, 0, 1},
      {"a set asked for", 0, 0, 0, "on", "off", "off", 1, 0, 1, 0, 1},
      {"an ordered set asked for", 0, 0, 0, "off", "on", "off", 0, 1, 0, 1, 1},
      {"an empty set no longer wanted", 1, 0, 1, "off", "off", "off", 0, 0, 0, 0, 1},
      {"a set that holds a point stays", 1, 0, 2, "off", "off", "off", 1, 0, 0, 0, 1},
      {"the panel not to show again", 0, 0, 0, "off", "off", "on", 0, 0, 0, 0, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    Frame f;
    // Hybrid design has to be on here, since without it the box for the ordered set is not
    // sensitive.
    Write("HybridDesignMode", 1);
    Write("CreateGeometricalSet", r.setSetting);
    Write("CreateOrderedGeometricalSet", r.orderedSetting);
    KVOClassHandle<KVODocument> d = New("KVOPart");
    if (r.given) {
      KVOSpecFeature* set = KVOMfModel::CreateFeature(PartOf(d.get()), "HYXTool", "Geometrical Set.1");
      if (r.given == 2) KVOMfModel::CreateFeature(set, "GSMPoint", "Point.1");
    }
    KVOFrmEditor* editor = EditorOf(d.get());
    auto* panel = new KVOWoxPanelNewPart(EditOf(d.get()), editor, d.get(), 1);
    // The three boxes are set in each row, even to the value they already show, so "nothing
    // changed" also covers an OK after such input.
    ASSERT_EQ(S_OK, Control(panel, "CheckOpenBody")->SetUserValue(r.openBody));
    ASSERT_EQ(S_OK, Control(panel, "CheckOGS")->SetUserValue(r.ordered));
    ASSERT_EQ(S_OK, Control(panel, "CheckDisplayPanel")->SetUserValue(r.display));
    ASSERT_EQ(1, panel->PressButton("OK"));
    EXPECT_EQ(1, f.layout->GetWindowCount());
    EXPECT_EQ(r.sets, UserSets(d.get(), false));
    EXPECT_EQ(r.orderedSets, UserSets(d.get(), true));
    EXPECT_EQ(r.setAfter, Read("CreateGeometricalSet"));
    EXPECT_EQ(r.orderedAfter, Read("CreateOrderedGeometricalSet"));
    EXPECT_EQ(r.panelAfter, Read("NewPartPanel"));
    // The part's two private sets are unordered too. Removing an unwanted set must pass them over,
    // whatever the row asks for.
    EXPECT_EQ(2, UserSets(d.get(), false, true)) << "the part's own sets stay";
    editor->Close();
  }
}

TEST(KVOWoxPanelNewPart, TurningHybridDesignOffGivesTheNewPartAnotherMainBody) {
  Frame f;
  Write("HybridDesignMode", 1);
  KVOClassHandle<KVODocument> d = New("KVOPart");
  KVOSpecFeature* part = PartOf(d.get());
  KVOSpecFeature* before = part->GetFeatureAttr("MainBody");
  ASSERT_TRUE(before);
  // Taken before OK, because the old body is no longer among the part's children afterwards.
  const int position = part->GetPosition(static_cast<KVOISpecObject*>(before));
  KVOFrmEditor* editor = EditorOf(d.get());
  auto* panel = new KVOWoxPanelNewPart(EditOf(d.get()), editor, d.get(), 1);
  ASSERT_EQ(S_OK, Control(panel, "CheckHybridBody")->SetUserValue("off"));
  ASSERT_EQ(1, panel->PressButton("OK"));
  EXPECT_EQ(0, Read("HybridDesignMode"));
  KVOSpecFeature* after = part->GetFeatureAttr("MainBody");
  ASSERT_TRUE(after);
  // From here on the old pointer is compared but not followed, as its feature has been removed.
  EXPECT_NE(before, after);
  EXPECT_EQ("PartBody", after->GetAlias().str());
  // The new body takes the old one's place among the children instead of being appended at the
  // end.
  EXPECT_EQ(position, part->GetPosition(static_cast<KVOISpecObject*>(after)));
  int bodies = 0;
  for (KVOSpecFeature* child : part->GetChildren()) bodies += child->IsSubTypeOf("MechanicalTool") ? 1 : 0;
  EXPECT_EQ(1, bodies) << "the old main body went";
  editor->Close();
}

TEST(KVOWoxPanelNewPart, CancelOrCloseGivesTheNewDocumentUp) {
  for (const char* kind : {"KVOPart", "KVOShape"})
    for (const char* button : {"Cancel", "Close"}) {
      SCOPED_TRACE(std::string(kind) + " " + button);
      Frame f;
      KVOClassHandle<KVODocument> d = New(kind);
      KVOFrmEditor* editor = EditorOf(d.get());
      const bool shape = std::string(kind) == "KVOShape";
      KVODlgDialog* panel =
          shape ? static_cast<KVODlgDialog*>(new KVOWoxPanelNewShape(EditOf(d.get()), editor, d.get()))
                : new KVOWoxPanelNewPart(EditOf(d.get()), editor, d.get(), 0);
      panel->PressButton(button);
      // The test's own handle keeps the document object alive, so it can still be asked about its
      // state after being given up.
      EXPECT_EQ(1, d->IsUnderRemoval());
      EXPECT_EQ(0, f.layout->GetWindowCount());
      // Starts at 1 so that the 0 expected below has to come from GetPendingState.
      int pending = 1;
      d->GetPendingState(pending);
      EXPECT_EQ(0, pending);
      if (shape) editor->Close();
    }
}
