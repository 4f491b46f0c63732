// The insert and reorder panels other libraries open: the operation named by its exact text, the
// titles and controls it gives, the positions offered under the modeler's switch and the father told of
// each choice.
#include <gtest/gtest.h>

#include <string>

#include "KVOApplicationFrame.h"
#include "KVOCallOnExit.h"
#include "KVODlgCheckButton.h"
#include "KVODlgCombo.h"
#include "KVODlgEditor.h"
#include "KVOEnv.h"
#include "KVOGofLevelManager.h"
#include "KVOInteractiveApplication.h"
#include "KVOPrtMergFeat.h"
#include "KVOZukReorderNotifPosition.h"
#include "KVOZukReorderPanel.h"

namespace {
// Panels are made with new and never deleted by the tests. The destructor asks for their
// destruction and runs the idle loop to carry it out, while the application and frame, being
// members, still exist.
struct Frame {
  KVOInteractiveApplication app;
  KVOApplicationFrame frame;
  ~Frame() {
    for (KVODlgDialog* panel : KVODlgDialog::GetPanels()) panel->RequestDelayedDestruction();
    app.RunIdle();
  }
};

// Sets the environment variable for the scope, as read once by its readers.
struct EnvFor {
  // Only the pointer is kept, so the name must outlive this object; the test passes a literal.
  const char* name;
  EnvFor(const char* variable, const char* value) : name(variable) {
    // The override comes before the cache reset, since a reader that had already cached the
    // variable would otherwise go on seeing the old value. The destructor keeps the same order
    // when it takes the override away.
    KVOSetEnvOverride(name, value);
    KVOResetEnvCache();
  }
  ~EnvFor() {
    KVORemoveEnvOverride(name);
    KVOResetEnvCache();
  }
};

// A command that counts the position notifications it hears.
class PositionListener : public KVOCommand {
 public:
  PositionListener() : KVOCommand(nullptr, "PositionListener") {}
  int heard = 0;

 protected:
  // Counts notifications of the position type only, but answers 1 to every notification.
  int AnalyseNotification(KVOCommand*, KVONotification* notification) override {
    if (dynamic_cast<KVOZukReorderNotifPosition*>(notification)) ++heard;
    return 1;
  }
};
}  // namespace

TEST(KVOPrtMergFeat, TheOperationIsMatchedExactlyAndNamesThePanel) {
  struct Case {
    const char* text;
    KVOPrtMergFeat::OpInt op;
    const char* title;
    const char* label;
  };
  const Case cases[] = {
      {"ASSEMBLE", KVOPrtMergFeat::Assemble, "Assemble", "Assemble"},
      {"INTERSECT", KVOPrtMergFeat::Intersect, "Intersect", "Intersect"},
      {"REMOVE", KVOPrtMergFeat::Remove, "Remove", "Remove"},
      {"ADD", KVOPrtMergFeat::Add, "Add", "Add"},
      {"add", KVOPrtMergFeat::None, "Reorder", "Reorder"},
      {"ADD ", KVOPrtMergFeat::None, "Reorder", "Reorder"},
      {"", KVOPrtMergFeat::None, "Reorder", "Reorder"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.text);
    // Made inside the loop, so the panel of one case is destroyed before the next case makes its
    // own.
    Frame f;
    auto* panel = new KVOPrtMergFeat(k.text);
    EXPECT_EQ(k.op, panel->Operation());
    // The second argument is what GetFlag() gives back below; the other tests pass 0 and read 0.
    panel->InitPanel("Body.2", 1);
    EXPECT_EQ(k.title, panel->GetTitle().str());
    EXPECT_EQ(k.label, panel->FindDialog("labReo")->GetTitle().str());
    EXPECT_EQ("Body.2", dynamic_cast<KVODlgEditor*>(panel->FindDialog("ftrreo"))->GetText().str());
    EXPECT_EQ(1, panel->GetFlag());
    EXPECT_EQ(KVODialog::Shown, panel->GetVisibility());
  }
}

TEST(KVOPrtMergFeat, TheChildrenAreOfferedOnlyToAPlainReorderUnderTheirSwitch) {
  struct Case {
    const char* operation;
    const char* variable;  // null: undefined
    bool offered;
  };
  // In the last case the switch is set to "1" just as in the first, so the operation "ADD" alone
  // is what withholds the box.
  const Case cases[] = {{"", "1", true}, {"", "", true}, {"", nullptr, false}, {"ADD", "1", false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.operation) + (k.variable ? " with the switch" : " without the switch"));
    Frame f;
    // Set before the panel is made and, being declared after the frame, undone before the frame
    // destroys the panel.
    EnvFor children("REORDER_CHILDREN", k.variable);
    auto* panel = new KVOPrtMergFeat(k.operation);
    panel->InitPanel("Pad.2", 0);
    // The accessor and the search by name must agree, so a box that exists without being reachable
    // in the panel, or the reverse, fails.
    EXPECT_EQ(k.offered, panel->GetCheckChildren() != nullptr);
    EXPECT_EQ(k.offered, panel->FindDialog("CheckChildren_") != nullptr);
    EXPECT_EQ(0, panel->GetFlag());
  }
}

TEST(KVOPrtMergFeat, EachLocationGivenIsALineOfItsOwn) {
  Frame f;
  auto* panel = new KVOPrtMergFeat("REMOVE");
  panel->InitPanel("Body.2", 0);
  // Two calls build one text: the second adds a line instead of replacing the first, and no line
  // break follows the last one.
  panel->SetLoc("PartBody");
  panel->SetLoc("Body.3");
  EXPECT_EQ("PartBody\nBody.3", dynamic_cast<KVODlgEditor*>(panel->FindDialog("ftrafter"))->GetText().str());
}

TEST(KVOZukReorderPanel, WithoutThePositionSwitchEveryMoveGoesAfter) {
  Frame f;
  auto* panel = new KVOZukReorderPanel;
  panel->InitPanel("Pad.2");
  EXPECT_EQ(nullptr, panel->FindDialog("Position"));
  EXPECT_NE(nullptr, panel->FindDialog("labafter"));
  KVODruReorderPosition before = KVODruReorderBefore;
  // Before is asked for, yet After is read back: without the switch the request is ignored, just
  // as the panel shows a fixed label in place of the combo.
  panel->SetPosition(before);
  EXPECT_EQ(KVODruReorderAfter, panel->GetSelectedPosition());
}

TEST(KVOZukReorderPanel, OKWaitsForALocation) {
  struct Case {
    const char* location;
    int sensitive;
  };
  const Case cases[] = {{"", 0}, {"Pocket.1", 1}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.location);
    Frame f;
    auto* panel = new KVOZukReorderPanel;
    panel->InitPanel("Pad.2");
    EXPECT_EQ(0, panel->GetOKSensitivity());
    // OK pressed while it is insensitive answers -1, where a press that is accepted answers 1 in
    // the other panel tests.
    EXPECT_EQ(-1, panel->PressOK());
    // "Pocket.1" takes the sensitivity from 0 to 1, so it is the location, and not InitPanel, that
    // lets OK be pressed.
    panel->SetLoc(k.location);
    EXPECT_EQ(k.sensitive, panel->GetOKSensitivity());
  }
}

TEST(KVOZukReorderPanel, UnderThePositionSwitchEachChoiceIsToldToTheFather) {
  Frame f;
  // The switch is static and must be on before the panel is built, as the combo exists only under
  // it. The guard after it turns it off again even when an ASSERT leaves the test early.
  KVOGofLevelManager::SetReorderPosition(1);
  KVOCallOnExit off([] { KVOGofLevelManager::SetReorderPosition(0); });
  auto* listener = new PositionListener;
  // Guards run in reverse order: the listener's destruction is requested first, then the switch
  // goes off, and the frame's destructor runs the idle loop that carries the request out.
  KVOCallOnExit end([listener] { listener->RequestDelayedDestruction(); });
  auto* panel = new KVOZukReorderPanel;
  // The father is the one that hears of each choice, so the listener has to be set before any
  // position is chosen.
  panel->SetFather(listener);
  panel->InitPanel("Pad.2");
  auto* combo = dynamic_cast<KVODlgCombo*>(panel->FindDialog("Position"));
  ASSERT_TRUE(combo);
  ASSERT_EQ(3, combo->GetLineCount());
  EXPECT_EQ("After:", combo->GetLine(0).str());
  EXPECT_EQ("Before:", combo->GetLine(1).str());
  EXPECT_EQ("Inside:", combo->GetLine(2).str());

  struct Case {
    int position;
    KVODruReorderPosition chosen;
    int told;
  };
  // An unknown position changes nothing and tells nothing.
  const Case cases[] = {{2, KVODruReorderInside, 1},
                        {0, KVODruReorderAfter, 1},
                        {7, KVODruReorderAfter, 0},
                        {1, KVODruReorderBefore, 1},
                        {-1, KVODruReorderBefore, 0}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.position);
    // The listener's count runs on through the cases, so each case compares only the increase.
    // After 0 has chosen After, 7 leaves After in place and adds 0.
    const int heard = listener->heard;
    auto position = static_cast<KVODruReorderPosition>(k.position);
    panel->SetPosition(position);
    EXPECT_EQ(k.chosen, panel->GetSelectedPosition());
    EXPECT_EQ(k.told, listener->heard - heard);
  }
  // The last valid choice in the loop was Before, so reading Inside here shows that picking a line
  // in the combo reaches the panel too.
  ASSERT_EQ(S_OK, combo->SetUserValue("Inside:"));
  EXPECT_EQ(KVODruReorderInside, panel->GetSelectedPosition());
}
