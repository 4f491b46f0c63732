// The reports of an update: the update command selector that hosts the error panel, the error panel's
// rows and buttons, the error notice, the internal error box of a cycle, the link-status panel and the
// report by mode; on a part F1..F4 (a sketch, a pad and two pockets) whose F3 fails on F2.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "KVOApplicationFrame.h"
#include "KVOCSO.h"
#include "KVOCommandHeader.h"
#include "KVOCommandSelector.h"
#include "KVOCommandsTestObjects.h"
#include "KVODiaNoEngine.h"
#include "KVODlgCheckButton.h"
#include "KVODlgEditor.h"
#include "KVODlgMultiList.h"
#include "KVODlgNotify.h"
#include "KVODlgPushButton.h"
#include "KVOEditCommand.h"
#include "KVOFecAutoSaveCommit.h"
#include "KVOFrmEditor.h"
#include "KVOFrmLayout.h"
#include "KVOIMfSynchroFailureReport.h"
#include "KVOISO.h"
#include "KVOISynchronize.h"
#include "KVOIUpdateError.h"
#include "KVOIUpdateUI.h"
#include "KVOIVisProperties.h"
#include "KVOInteractiveApplication.h"
#include "KVOPSO.h"
#include "KVOPartBuilder.h"
#include "KVOPrtUpdateCom.h"
#include "KVOPrtUpdateCommandSelector.h"
#include "KVOPrtUpdatePanErr.h"
#include "KVOSettingRepository.h"
#include "KVOShowAttribut.h"
#include "KVOSpecCycleError.h"
#include "KVOUILevelManager.h"
#include "KVOUdfComparisonWindow.h"
#include "KVOUpdateErrorText.h"
#include "KVOUpdateUI.h"
#include "KVOZOLTLinkStatusPanel.h"
#include "KVOZukPartInfrastructureSettingCtrl.h"

namespace {
using Outcome = KVOSpecFeature::UpdateBehaviour::Outcome;

// An application with its frame and default selector, the part edited in the current editor and layout.
struct Scene {
  KVOInteractiveApplication app;
  KVOApplicationFrame frame;
  KVOClassHandle<KVOCommandSelector> selector;
  KVOPartBuilder b;
  KVOSpecFeature* f[5] = {};
  KVOSpecFeature* point = nullptr;
  KVOClassHandle<KVOFrmEditor> editor{new KVOFrmEditor(b.Document())};
  KVOClassHandle<KVOFrmLayout> layout{new KVOFrmLayout};

  Scene() {
    selector.Attach(new KVOCommandSelector);  // made with its creation reference
    f[1] = b.Sketch(b.MainBody(), "F1");
    f[2] = b.Pad(b.MainBody(), "F2", f[1]);
    f[3] = b.Pocket(b.MainBody(), "F3", f[1]);
    f[4] = b.Pocket(b.MainBody(), "F4", f[1]);
    b.SetCurrent(f[4]);
    f[3]->GetUpdateBehaviour() = {Outcome::Failure, "bad input\nsee the sketch", {f[2]->GetId()}};
    point = b.Point(b.Set("Geometry", false), "P1", 0, 0, 0);
    KVOFrmLayout::SetCurrentLayout(layout.get());
    KVOCommandSelector::SetDefaultCommandSelectorInstance(selector.get());
    KVOFrmEditor::SetCurrentEditor(editor.get());
    editor->SetUIActiveObject(KVOPathElement(Unk(b.Part())));
    // The part workbench's headers, which the update and its panel start; the isolate header as a
    // selection it fits left it.
    frame.LoadWorkshop("PrtWks");
    KVOCommandHeader::GetHeaderFromList("Isolate")->BecomeAvailable();
    KVODlgNotify::ClearRecords();
    KVOCommandHeader::ClearStartRecords();
  }
  ~Scene() {
    KVOPrtUpdateCommandSelector::SetOldSelectorAsDefault();
    for (KVODlgDialog* panel : KVODlgDialog::GetPanels()) panel->RequestDelayedDestruction();
    app.RunIdle();
    KVOFrmEditor::SetCurrentEditor(nullptr);
    KVOCommandSelector::SetDefaultCommandSelectorInstance(nullptr);
    KVODlgNotify::ClearRecords();
    KVOCommandHeader::ClearStartRecords();
  }
  // A driver that updated the part and keeps its errors.
  KVOClassHandle<KVOUpdateUI> Run(KVOSpecFeature* element = nullptr) {
    KVOClassHandle<KVOUpdateUI> driver(new KVOUpdateUI);
    driver->SetAction(KVOUpdateUI::UpdateAction);
    driver->SetUpdateAllArg(0);
    driver->SetUpdateContinueArg(0);
    driver->AddElement(KVOBaseUnknown_var(Unk(element ? element : b.Part())));
    driver->Run();
    return driver;
  }
  static KVOPrtUpdateCommandSelector* Installed() {
    KVOCommandSelector* s = KVOCommandSelector::GetDefaultCommandSelectorInstance();
    return s && s->IsAKindOf("KVOPrtUpdateCommandSelector") ? static_cast<KVOPrtUpdateCommandSelector*>(s)
                                                            : nullptr;
  }
  static KVOPrtUpdatePanErr* Panel() {
    KVOPrtUpdateCommandSelector* installed = Installed();
    return installed ? installed->GetPanel() : nullptr;
  }
  static int PanelsShown(const char* name) {
    int shown = 0;
    for (KVODlgDialog* panel : KVODlgDialog::GetPanels())
      shown += panel->GetName() == name && panel->GetVisibility() == KVODialog::Shown;
    return shown;
  }
};

template <class T>
T* Control(KVODialog* panel, const char* name) {
  return dynamic_cast<T*>(panel->FindDialog(name));
}

// "edit inactive isolate delete", each 1 when enabled; then "+upgrade" when the upgrade shows.
std::string Buttons(KVODialog* panel) {
  std::string text;
  for (const char* name : {"_push_edit", "_push_inactive", "_push_isolate", "_push_delete"})
    text += std::to_string(panel->FindDialog(name)->GetSensitivity());
  if (panel->FindDialog("_push_upgrade")->GetVisibility() == KVODialog::Shown) text += "+upgrade";
  return text;
}

// The part compared with itself: Line.1 fails, its counterpart is Line.2, both in an ordered set. A line
// previewed puts its two points into the interactive set it is given and shows its hidden one (B for
// Line.1, C for Line.2).
struct Compared {
  Scene& s;
  KVOUdfComparisonWindow* window;
  KVOSpecFeature *line, *b, *c;
  explicit Compared(Scene& scene)
      : s(scene),
        window(new KVOUdfComparisonWindow("Compare", s.editor.get(), Unk(s.b.Part()), Unk(s.b.Part()))) {
    KVOSpecFeature* set = s.b.Set("Compared", true);
    b = s.b.Point(set, "Point.B", 10, 0, 0);
    c = s.b.Point(set, "Point.C", 0, 10, 0);
    line = s.b.Line(set, "Line.1", s.b.Point(set, "Point.A", 0, 0, 0), b);
    KVOSpecFeature* counterpart = s.b.Line(set, "Line.2", s.b.Point(set, "Point.D", 0, 0, 0), c);
    KVOCommandsHide(b);
    KVOCommandsHide(c);
    s.f[3]->GetUpdateBehaviour() = {};
    line->GetUpdateBehaviour() = {Outcome::Failure, "no support", {}};
    window->GetComparisonObject()->AddCounterpart(Unk(line), Unk(counterpart));
    s.layout->AddWindow(window);
  }
  // The sizes of the editor's and the window's two interactive sets, then the hidden inputs shown.
  std::string Previews() const {
    return std::to_string(s.editor->GetISO()->GetSize()) + " " +
           std::to_string(window->GetISO(0)->GetSize()) + " " + std::to_string(window->GetISO(1)->GetSize()) +
           (KVOCommandsShowOf(b) == KVOShow ? " +B" : "") + (KVOCommandsShowOf(c) == KVOShow ? " +C" : "");
  }
};

std::string Rows(KVODlgMultiList* list) {
  std::string text;
  for (int r = 0; r < list->GetRowCount(); ++r)
    text += "[" + list->GetColumnItem(r, 0).str() + "|" + list->GetColumnItem(r, 1).str() + "]";
  return text;
}
}  // namespace

TEST(KVOPrtUpdateCommandSelector, TheTopSelectorIsTheOneBeforeThePanel) {
  Scene s;
  EXPECT_EQ(s.selector.get(), KVOPrtUpdateCommandSelector::GetTopCommandSelector());
  EXPECT_EQ(E_FAIL, KVOPrtUpdateCommandSelector::SetOldSelectorAsDefault());
  auto driver = s.Run();
  EXPECT_EQ(E_FAIL, driver->CreateReport(KVOUpdateUI::PanelReport));
  KVOPrtUpdateCommandSelector* installed = Scene::Installed();
  ASSERT_NE(nullptr, installed);
  EXPECT_EQ(installed, s.editor->GetCommandSelector());
  EXPECT_EQ(s.selector.get(), KVOPrtUpdateCommandSelector::GetTopCommandSelector());
  KVOCommandSelector::SetDefaultCommandSelectorInstance(nullptr);
  EXPECT_EQ(nullptr, KVOPrtUpdateCommandSelector::GetTopCommandSelector());
  KVOCommandSelector::SetDefaultCommandSelectorInstance(installed);
}

TEST(KVOPrtUpdateCommandSelector, TwoReportsInARowShareOneSelectorAndReplaceThePanel) {
  Scene s;
  auto first = s.Run();
  first->CreateReport(KVOUpdateUI::PanelReport);
  KVOPrtUpdateCommandSelector* installed = Scene::Installed();
  KVOClassHandle<KVOPrtUpdatePanErr> firstPanel(Scene::Panel());
  auto second = s.Run();
  second->CreateReport(KVOUpdateUI::PanelReport);
  EXPECT_EQ(installed, Scene::Installed());
  EXPECT_NE(firstPanel.get(), Scene::Panel());
  EXPECT_EQ(KVODialog::Hidden, firstPanel->GetVisibility());
  EXPECT_EQ(1, firstPanel->IsDestructionRequested());
  EXPECT_EQ(1, Scene::PanelsShown("KVOPrtUpdatePanErr"));
}

TEST(KVOPrtUpdateCommandSelector, RestoringGivesTheEditorAndTheFrameTheOldSelectorOnce) {
  struct Case {
    bool oldRuns;
    int noMoreCommands;
  };
  for (const Case c : {Case{false, 1}, Case{true, 0}}) {
    Scene s;
    auto* running = new KVOCommand(nullptr, "Running");
    if (c.oldRuns) s.selector->StartCommand(running);
    s.Run()->CreateReport(KVOUpdateUI::PanelReport);
    KVOClassHandle<KVOPrtUpdateCommandSelector> installed(Scene::Installed());
    KVOClassHandle<KVOPrtUpdatePanErr> panel(Scene::Panel());
    const int before = s.editor->GetNoMoreCommandsCount();
    EXPECT_EQ(S_OK, KVOPrtUpdateCommandSelector::SetOldSelectorAsDefault());
    EXPECT_EQ(s.selector.get(), KVOCommandSelector::GetDefaultCommandSelectorInstance());
    EXPECT_EQ(s.selector.get(), s.editor->GetCommandSelector());
    EXPECT_EQ(c.noMoreCommands, s.editor->GetNoMoreCommandsCount() - before);
    EXPECT_EQ(0, installed->GetSelectorMode());
    EXPECT_EQ(1, installed->IsDestructionRequested());
    EXPECT_EQ(1, panel->IsDestructionRequested());
    EXPECT_EQ(nullptr, installed->GetOldSelector());
    EXPECT_EQ(S_OK, installed->RestoreOldSelector());  // given back already: nothing more
    EXPECT_EQ(c.noMoreCommands, s.editor->GetNoMoreCommandsCount() - before);
    s.selector->EndCommand(running);
    running->RequestDelayedDestruction();
  }
}

// The panel shows the features of the closed editor's document: it goes with the editor, and the frame
// gets its default selector back.
TEST(KVOPrtUpdateCommandSelector, AnEditorClosingTakesThePanelAndGivesTheDefaultBack) {
  Scene s;
  s.Run()->CreateReport(KVOUpdateUI::PanelReport);
  KVOClassHandle<KVOPrtUpdateCommandSelector> installed(Scene::Installed());
  KVOClassHandle<KVOPrtUpdatePanErr> panel(Scene::Panel());
  ASSERT_EQ(S_OK, s.editor->Close());
  EXPECT_EQ(s.selector.get(), KVOCommandSelector::GetDefaultCommandSelectorInstance());
  EXPECT_EQ(KVODialog::Hidden, panel->GetVisibility());
  EXPECT_EQ(1, panel->IsDestructionRequested());
  EXPECT_EQ(1, installed->IsDestructionRequested());
  EXPECT_EQ(nullptr, installed->GetOldSelector());
}

TEST(KVOPrtUpdatePanErr, ListsTheErrorsIndentedWithOneLineDiagnosesAndSelectsTheFirst) {
  Scene s;
  KVOPrtUpdatePanErr::SetTextWidth(40);
  s.Run()->CreateReport(KVOUpdateUI::PanelReport);
  KVOPrtUpdatePanErr* panel = Scene::Panel();
  ASSERT_NE(nullptr, panel);
  EXPECT_EQ(KVODialog::Shown, panel->GetVisibility());
  EXPECT_EQ("Update Diagnosis: Part1", panel->GetTitle().str());
  auto* list = Control<KVODlgMultiList>(panel, "UpdateList");
  EXPECT_EQ("[F3|bad input see the sketch][  F2|Error]", Rows(list));
  EXPECT_EQ(std::vector<int>{0}, list->GetSelect());
  EXPECT_EQ(30, list->GetColumnTextWidth(1));
  auto* editor = Control<KVODlgEditor>(panel, "UpdateEditor");
  EXPECT_EQ("bad input\nsee the sketch", editor->GetText().str());
  EXPECT_EQ(40, editor->GetVisibleTextWidth());
  EXPECT_EQ(1, KVOIUpdateError_var(Unk(s.f[3]))->IsInError());
  EXPECT_TRUE(s.f[3]->HasProperty("ErrorDisplayed"));
  EXPECT_EQ(1, s.editor->GetCSO()->GetSize());
}

TEST(KVOPrtUpdatePanErr, TheButtonsFollowTheSelection) {
  struct Case {
    const char* name;
    std::vector<int> rows;
    std::function<void(Scene&)> setUp;
    const char* buttons;
  };
  // The pocket F3 fails on its pad F2 (rows 0 and 1): a shape cannot be isolated. Or the point fails.
  const auto point = [](Scene& s) {
    s.f[3]->GetUpdateBehaviour() = {};
    s.point->GetUpdateBehaviour() = {Outcome::Failure, "no support", {}};
  };
  const Case cases[] = {
      {"the pocket", {0}, nullptr, "1101"},
      {"the pocket and its pad", {0, 1}, nullptr, "0101"},
      {"no row", {}, nullptr, "0000"},
      {"an old version", {0}, [](Scene& s) { s.f[3]->SetProperty("OldVersion"); }, "1101+upgrade"},
      {"the point", {0}, point, "0111"},
      {"the delete header unavailable",
       {0},
       [&](Scene& s) {
         point(s);
         KVOCommandHeader::GetHeaderFromList("Delete")->BecomeUnavailable();
       },
       "0110"},
      {"the isolate header unavailable",
       {0},
       [&](Scene& s) {
         point(s);
         KVOCommandHeader::GetHeaderFromList("Isolate")->BecomeUnavailable();
       },
       "0101"},
      {"every feature an extension",
       {0},
       [&](Scene& s) {
         point(s);
         s.point->SetProperty("OsmExtension");
       },
       "0101"},
      {"the delete and deactivate headers missing",
       {0},
       [&](Scene& s) {
         point(s);
         ASSERT_EQ(S_OK, s.frame.DropHeader("Delete"));
         ASSERT_EQ(S_OK, s.frame.DropHeader("PrtInactive"));
       },
       "0010"},
      {"the sketch isolate standing for a missing isolate",
       {0},
       [&](Scene& s) {
         point(s);
         ASSERT_EQ(S_OK, s.frame.DropHeader("Isolate"));
       },
       "0111"},
      {"both isolate headers missing",
       {0},
       [&](Scene& s) {
         point(s);
         ASSERT_EQ(S_OK, s.frame.DropHeader("Isolate"));
         ASSERT_EQ(S_OK, s.frame.DropHeader("2DIsolate"));
       },
       "0101"},
  };
  for (const Case& c : cases) {
    Scene s;
    if (c.setUp) c.setUp(s);
    s.Run()->CreateReport(KVOUpdateUI::PanelReport);
    KVOPrtUpdatePanErr* panel = Scene::Panel();
    ASSERT_NE(nullptr, panel) << c.name;
    auto* list = Control<KVODlgMultiList>(panel, "UpdateList");
    list->SetSelect(c.rows, 1);
    EXPECT_EQ(c.buttons, Buttons(panel)) << c.name;
  }
}

TEST(KVOPrtUpdatePanErr, DeactivateGivesTheFrameBackAndStartsTheHeaderWithItsArgumentOnce) {
  Scene s;
  s.Run()->CreateReport(KVOUpdateUI::PanelReport);
  KVOClassHandle<KVOPrtUpdatePanErr> panel(Scene::Panel());
  KVOCommandHeader* header = KVOCommandHeader::GetHeaderFromList("PrtInactive");
  header->SetArgument(KVOString("Kept"));
  ASSERT_EQ(S_OK, panel->FindDialog("_push_inactive")->Press());
  EXPECT_EQ(s.selector.get(), KVOCommandSelector::GetDefaultCommandSelectorInstance());
  EXPECT_EQ(1, panel->IsDestructionRequested());
  std::vector<std::string> arguments;
  for (const auto& r : KVOCommandHeader::GetStartRecords())
    if (r.header == "PrtInactive") arguments.push_back(r.argument);
  EXPECT_EQ(std::vector<std::string>{"InactiveFromErrorPanel"}, arguments);
  EXPECT_EQ("Kept", header->GetArgument().str());
  // The features to deactivate are the current selection the command starts on.
  ASSERT_EQ(1, s.editor->GetCSO()->GetSize());
}

TEST(KVOPrtUpdatePanErr, TheTextWidthTheUserLeftOpensTheNextPanel) {
  Scene s;
  KVOPrtUpdatePanErr::SetTextWidth(40);
  s.Run()->CreateReport(KVOUpdateUI::PanelReport);
  Control<KVODlgEditor>(Scene::Panel(), "UpdateEditor")->SetVisibleTextWidth(31);
  Scene::Panel()->PressCancel();
  EXPECT_EQ(nullptr, Scene::Installed());
  s.app.RunIdle();
  s.Run()->CreateReport(KVOUpdateUI::PanelReport);
  EXPECT_EQ(30, Control<KVODlgEditor>(Scene::Panel(), "UpdateEditor")->GetVisibleTextWidth());
  EXPECT_EQ(20, Control<KVODlgMultiList>(Scene::Panel(), "UpdateList")->GetColumnTextWidth(1));
  KVOPrtUpdatePanErr::SetTextWidth(40);
}

TEST(KVOPrtUpdatePanErr, UpgradeReportsAgainAndThePanelGoesOnce) {
  Scene s;
  s.f[3]->SetProperty("OldVersion");
  s.Run()->CreateReport(KVOUpdateUI::PanelReport);
  KVOClassHandle<KVOPrtUpdatePanErr> panel(Scene::Panel());
  ASSERT_EQ("1101+upgrade", Buttons(panel.get()));
  s.f[3]->GetUpdateBehaviour() = {};
  ASSERT_EQ(S_OK, panel->FindDialog("_push_upgrade")->Press());
  EXPECT_TRUE(s.f[3]->IsCurrentVersion());
  EXPECT_EQ(1, panel->IsDestructionRequested());
  EXPECT_EQ(nullptr, Scene::Installed());  // nothing left in error: the frame has its selector back
  s.app.RunIdle();
  EXPECT_EQ(0, Scene::PanelsShown("KVOPrtUpdatePanErr"));
}

TEST(KVOUpdateUI, TheReportByModeErrorsAndSynchronisationFailures) {
  struct Case {
    KVOUpdateUI::ReportMode mode;
    bool error, failure;
    HRESULT result;
    int notices, panels, linkPanels;
  };
  const Case cases[] = {
      {KVOUpdateUI::NoticeReport, false, false, E_FAIL, 0, 0, 0},
      {KVOUpdateUI::NoticeReport, true, false, E_FAIL, 1, 0, 0},
      {KVOUpdateUI::NoticeReport, false, true, S_OK, 1, 0, 0},
      {KVOUpdateUI::NoticeReport, true, true, S_OK, 2, 0, 0},
      {KVOUpdateUI::NoErrorReport, true, true, S_OK, 0, 0, 1},
      {KVOUpdateUI::PanelReport, true, false, E_FAIL, 0, 1, 0},
      {KVOUpdateUI::PanelReport, false, true, S_OK, 0, 0, 1},
      {KVOUpdateUI::PanelReport, true, true, S_OK, 0, 1, 1},
  };
  for (const Case& c : cases) {
    Scene s;
    if (!c.error) s.f[3]->GetUpdateBehaviour() = {};
    auto driver = s.Run();
    if (c.failure) {
      KVOSpecFeature* import = s.b.Add(s.b.Set("Links", false), "MechanicalImport", "Import.1");
      import->SetIntegerAttr("SyncState", 2);
      ASSERT_EQ(E_FAIL, KVOISynchronize_var(Unk(import))->Synchronize());
    }
    KVOListValKVOBaseUnknown_var parts;
    parts.Append(KVOBaseUnknown_var(Unk(s.b.Part())));
    driver->SetPartsReport(parts);
    const std::string what =
        std::to_string(c.mode) + (c.error ? " error" : "") + (c.failure ? " failure" : "");
    EXPECT_EQ(c.result, driver->CreateReport(c.mode)) << what;
    EXPECT_EQ(c.notices, static_cast<int>(KVODlgNotify::GetRecords().size())) << what;
    EXPECT_EQ(c.panels, Scene::PanelsShown("KVOPrtUpdatePanErr")) << what;
    EXPECT_EQ(c.linkPanels, Scene::PanelsShown("KVOZOLTLinkStatusPanel_")) << what;
    EXPECT_EQ(0, KVOIMfSynchroFailureReport_var(Unk(s.b.Part()))->GetCount()) << what;
  }
}

// A feature deleted since the update, selected alone, leaves nothing to act on; selected with its pad,
// it no longer tells its activity, so it cannot be deactivated.
TEST(KVOPrtUpdatePanErr, ADeletedFeatureSelectedAloneDisablesTheButtons) {
  struct Case {
    std::vector<int> rows;
    const char* buttons;
  };
  for (const Case& c : {Case{{0}, "0000"}, Case{{0, 1}, "0001"}}) {
    Scene s;
    s.Run()->CreateReport(KVOUpdateUI::PanelReport);
    KVOPrtUpdatePanErr* panel = Scene::Panel();
    auto* list = Control<KVODlgMultiList>(panel, "UpdateList");
    list->SetSelect(c.rows, 1);
    ASSERT_EQ(c.rows.size() == 1 ? "1101" : "0101", Buttons(panel));
    ASSERT_EQ(S_OK, static_cast<KVOISpecObject*>(s.b.MainBody())
                        ->RemoveComponent(static_cast<KVOISpecObject*>(s.f[3]), 0));
    list->SetSelect(c.rows, 1);
    EXPECT_EQ(c.buttons, Buttons(panel)) << c.rows.size() << " rows";
  }
}

TEST(KVOUpdateErrorNotify, TheNoticeNamesTheChainAndTheDiagnosis) {
  Scene s;
  s.Run()->CreateReport(KVOUpdateUI::NoticeReport);
  ASSERT_EQ(1u, KVODlgNotify::GetRecords().size());
  const KVODlgNotifyRecord& r = KVODlgNotify::GetRecords()[0];
  EXPECT_EQ("Update_Error", r.name);
  EXPECT_EQ(0x10100200u, r.style);
  EXPECT_EQ("Update Error", r.title);
  EXPECT_EQ("F3\\F2\nbad input\nsee the sketch", r.text);
}

TEST(KVOUpdateUI, ACycleIsSpeltOutFeatureByFeature) {
  struct Case {
    bool withFeatures;
    const char* text;
  };
  const Case cases[] = {
      {true, "The update met a cycle of inputs among:\nF2\nF3\nEdit one of them to break the cycle."},
      {false, "The update met a cycle of inputs."},
  };
  for (const Case& c : cases) {
    Scene s;
    std::vector<unsigned> cycle;
    if (c.withFeatures) cycle = {s.f[2]->GetId(), s.f[3]->GetId()};
    s.f[3]->GetUpdateBehaviour() = {Outcome::Cycle, "", cycle};
    s.Run();
    ASSERT_EQ(1u, KVODlgNotify::GetRecords().size());
    EXPECT_EQ("Internal_Error", KVODlgNotify::GetRecords()[0].name);
    EXPECT_EQ("Update Error", KVODlgNotify::GetRecords()[0].title);
    EXPECT_EQ(c.text, KVODlgNotify::GetRecords()[0].text);
  }
}

// Three links of the part fail: three rows, the part listed once and its report emptied; the menu on
// one row offers the tree and view commands, on two rows nothing.
TEST(KVOZOLTLinkStatusPanel, ListsEachFailureOnceAndClearsThePartsReport) {
  Scene s;
  KVOSpecFeature* links = s.b.Set("Links", false);
  for (const char* alias : {"Import.1", "Import.2", "Import.3"}) {
    KVOSpecFeature* import = s.b.Add(links, "MechanicalImport", alias);
    import->SetIntegerAttr("SyncState", 2);
    KVOISynchronize_var(Unk(import))->Synchronize();
  }
  KVOClassHandle<KVOZOLTLinkStatusPanel> panel(new KVOZOLTLinkStatusPanel);
  panel->RequestDelayedDestruction();  // the handle keeps it for the test
  EXPECT_EQ(s.selector.get(), panel->GetFather());
  panel->Build();
  KVOListValKVOBaseUnknown_var parts;
  parts.Append(KVOBaseUnknown_var(Unk(s.b.Part())));
  parts.Append(KVOBaseUnknown_var(Unk(s.f[1])));
  panel->SetReports(parts);
  auto* list = Control<KVODlgMultiList>(panel.get(), "_List");
  EXPECT_EQ("[Import.1|Source missing][Import.2|Source missing][Import.3|Source missing]", Rows(list));
  EXPECT_EQ(1, panel->GetReportedElements().Size());
  EXPECT_EQ(0, KVOIMfSynchroFailureReport_var(Unk(s.b.Part()))->GetCount());
  EXPECT_EQ("Object", list->GetColumnTitles()[1].str());
  auto* menu = panel->FindDialog("CtxMenu");
  list->SetSelect({0, 1});
  menu->Press();
  EXPECT_EQ(0, menu->GetChildCount());
  menu->Press();
  list->SetSelect({1});
  menu->Press();
  EXPECT_EQ(2, menu->GetChildCount());
  EXPECT_EQ(KVOCommandHeader::GetHeaderFromList("KVOVrenkCenterGraphOnPSOHdr")->GetTitle().str(),
            panel->FindDialog("CenterGraphItem")->GetTitle().str());
}

// The update command by its header's argument: what it gives the driver and when it runs.
TEST(KVOPrtUpdateCom, EachArgumentUpdatesWhatItNamesWhenItSays) {
  struct Case {
    const char* argument;
    int updateMode;
    bool atOnce;
    bool updated;
  };
  const Case cases[] = {
      {"PartUpdate", 0, false, true},          {"PartUpdateKeepReport", 1, false, true},
      {"AutoUpdate", 1, true, true},           {"AutoUpdate", 0, true, false},
      {"AutoUpdateKeepReport", 1, true, true}, {"FeatureUpdate", 1, true, false},
      {"UpdatePrevUI", 0, true, false},        {"Other", 1, true, false},
  };
  for (const Case& c : cases) {
    Scene s;
    s.f[3]->GetUpdateBehaviour() = {};
    KVOSettingRepository::GetRepository(KVOZukPartInfrastructureSettingCtrl::RepositoryName())
        ->WriteSetting("UpdateMode", c.updateMode);
    const std::string what = std::string(c.argument) + " mode " + std::to_string(c.updateMode);
    KVODiaNoEngine* engine = s.editor->GetNoEngine();
    const int saves = KVOFecAutoSaveCommitCount();
    KVOString argument(c.argument);
    // Each command asks for its own end, once it updated.
    KVOClassHandle<KVOCommand> command(fctCreateKVOPrtUpdateCom(&argument));
    EXPECT_EQ(s.selector.get(), command->GetFather()) << what;
    EXPECT_EQ(c.atOnce, KVOFecAutoSaveCommitCount() == saves + 1) << what;
    if (!c.atOnce) {
      EXPECT_FALSE(s.b.Part()->IsUpToDate()) << what;
      s.app.RunIdle();
      EXPECT_EQ(saves + 1, KVOFecAutoSaveCommitCount()) << what;
    }
    EXPECT_EQ(c.updated, s.b.Part()->IsUpToDate() != 0) << what;
    EXPECT_GE(engine->GetCurrentTransaction(), 1) << what;
    KVOSettingRepository::GetRepository(KVOZukPartInfrastructureSettingCtrl::RepositoryName())
        ->ResetToAdminValues();
  }
}

// "PartUpdate" started, then the idle moment, on the part with one link in that state, the level and the
// setting as given; both go back to their standard once the test is done with them.
struct PartUpdateWithLink {
  KVOClassHandle<KVOCommand> command;
  PartUpdateWithLink(Scene& s, int syncState, bool level, bool setting) {
    s.f[3]->GetUpdateBehaviour() = {};
    KVOSpecFeature* import = s.b.Add(s.b.Set("Links", false), "MechanicalImport", "Import.1");
    import->SetStringAttr("SourceName", "Bracket");
    import->SetIntegerAttr("SyncState", syncState);
    KVOUILevelManager::SetActive(KVOUILevelManager::IRD_UPDATE_WITH_SYNC, level);
    KVOSettingRepository::GetRepository(KVOZukPartInfrastructureSettingCtrl::RepositoryName())
        ->WriteSetting("SynchronizeLinksBeforeUpdate", setting);
    static KVOString argument("PartUpdate");
    command = KVOClassHandle<KVOCommand>(fctCreateKVOPrtUpdateCom(&argument));
    s.app.RunIdle();
  }
  ~PartUpdateWithLink() {
    KVOUILevelManager::Reset();
    KVOSettingRepository::GetRepository(KVOZukPartInfrastructureSettingCtrl::RepositoryName())
        ->ResetToAdminValues();
  }
  PartUpdateWithLink(const PartUpdateWithLink&) = delete;
  PartUpdateWithLink& operator=(const PartUpdateWithLink&) = delete;
  // The starts of the links' synchronisation, with their argument.
  static std::vector<std::string> LinkStarts() {
    std::vector<std::string> starts;
    for (const auto& r : KVOCommandHeader::GetStartRecords())
      if (r.header == "UpdateAllLink") starts.push_back(r.argument + (r.started ? "" : " refused"));
    return starts;
  }
};

// With the level and the setting on and a link out of step, the first activation hands over to the
// synchronisation of the links and the next one updates; with every link in step it updates at once.
TEST(KVOPrtUpdateCom, PartUpdateHandsOverToTheLinksFirst) {
  for (const bool outOfStep : {true, false}) {
    Scene s;
    PartUpdateWithLink update(s, outOfStep ? 0 : 1, true, true);
    if (outOfStep) {
      EXPECT_EQ(std::vector<std::string>{"ForUpdate"}, PartUpdateWithLink::LinkStarts());
      EXPECT_FALSE(s.b.Part()->IsUpToDate());
      EXPECT_EQ(0, update.command->IsDestructionRequested());
      update.command->ActivateNow(nullptr, nullptr);
    }
    EXPECT_TRUE(s.b.Part()->IsUpToDate()) << outOfStep;
    EXPECT_EQ(1, update.command->IsDestructionRequested()) << outOfStep;
  }
}

// The feature constructor with the notice flag reports its feature's error in the blocking notice,
// without it in the panel.
TEST(KVOPrtUpdateCom, TheNoticeFlagReportsTheFeaturesErrorInANotice) {
  for (const int notice : {1, 0}) {
    Scene s;
    KVOClassHandle<KVOCommand> command(new KVOPrtUpdateCom(
        KVOISpecObject_var(static_cast<KVOISpecObject*>(s.f[3])), 0, notice, 0, KVOCommandModeShared));
    EXPECT_EQ(notice, static_cast<int>(KVODlgNotify::GetRecords().size())) << notice;
    if (notice) {
      EXPECT_EQ("Update_Error", KVODlgNotify::GetRecords()[0].name);
    }
    EXPECT_EQ(1 - notice, Scene::PanelsShown("KVOPrtUpdatePanErr")) << notice;
    EXPECT_EQ(1, command->IsDestructionRequested()) << notice;
  }
}

TEST(KVOEMechPartUpdateUI, UpdatesThePartAndShowsThePanelWhenAsked) {
  for (const int report : {1, 0}) {
    Scene s;
    KVOIUpdateUI_var ui(Unk(s.b.Part()));
    ASSERT_TRUE(!!ui);
    ui->Update(report);
    EXPECT_TRUE(s.f[2]->IsUpToDate()) << report;
    EXPECT_FALSE(s.f[3]->IsUpToDate()) << report;
    EXPECT_EQ(report, Scene::PanelsShown("KVOPrtUpdatePanErr")) << report;
  }
}

// The row selected is previewed with the editor's sets and its counterpart with the other side's, the
// first row too; each new selection and the panel's end reset what the last one showed.
TEST(KVOPrtUpdatePanErr, InAComparisonWindowTheSelectedFeatureIsPreviewedOnBothSides) {
  Scene s;
  Compared c(s);
  s.Run()->CreateReport(KVOUpdateUI::PanelReport);
  KVOPrtUpdatePanErr* panel = Scene::Panel();
  ASSERT_NE(nullptr, panel);
  auto* list = Control<KVODlgMultiList>(panel, "UpdateList");
  ASSERT_EQ("[Line.1|no support]", Rows(list));
  EXPECT_EQ("2 0 2 +B +C", c.Previews()) << "the line and its counterpart, on opening";
  list->SetSelect({}, 1);
  EXPECT_EQ("0 0 0", c.Previews());
  list->SetSelect({0}, 1);
  panel->PressCancel();
  s.app.RunIdle();
  EXPECT_EQ("0 0 0", c.Previews()) << "the panel's end resets its previews";
}

TEST(KVOPrtUpdatePanErr, WithoutAComparisonWindowNothingIsPreviewed) {
  Scene s;
  s.Run()->CreateReport(KVOUpdateUI::PanelReport);
  ASSERT_NE(nullptr, Scene::Panel());
  EXPECT_EQ(0, s.editor->GetISO()->GetSize());
}

// The notice previews the first feature with the window's side 0 and its counterpart with side 1 while
// it blocks, and resets both once closed; a window closed meanwhile is left alone.
TEST(KVOUpdateErrorNotify, InAComparisonWindowTheFirstFeatureIsPreviewedWhileTheNoticeBlocks) {
  for (const bool closeWindow : {false, true}) {
    Scene s;
    Compared c(s);
    std::string whileShown;
    KVODlgNotify::SetAnswerProvider([&](const KVODlgNotifyRecord&) {
      whileShown = c.Previews();
      if (closeWindow) s.layout->CloseWindow(c.window);
      return 0;
    });
    s.Run()->CreateReport(KVOUpdateUI::NoticeReport);
    KVODlgNotify::SetAnswerProvider(nullptr);
    EXPECT_EQ("0 2 2 +B +C", whileShown) << closeWindow;
    ASSERT_EQ(1u, KVODlgNotify::GetRecords().size());
    if (!closeWindow) {
      EXPECT_EQ("0 0 0", c.Previews());
    }
  }
}

// Edit starts the edition of the selected pocket on its path: the path becomes the editor's active one,
// the pocket UI-active, so the buttons no longer act on it; when the edition ends the part is active
// again. A double click on the row does the same.
TEST(KVOPrtUpdatePanErr, EditStartsTheEditionOfTheSelectedFeatureWhichGivesTheActivationBack) {
  for (const bool doubleClick : {false, true}) {
    Scene s;
    s.Run()->CreateReport(KVOUpdateUI::PanelReport);
    KVOPrtUpdatePanErr* panel = Scene::Panel();
    ASSERT_NE(nullptr, panel);
    ASSERT_EQ("1101", Buttons(panel));
    auto* list = Control<KVODlgMultiList>(panel, "UpdateList");
    ASSERT_EQ(S_OK, doubleClick ? list->Press() : panel->FindDialog("_push_edit")->Press());
    auto* edition = dynamic_cast<KVOEditCommand*>(Scene::Installed()->GetActivatedCommand());
    ASSERT_NE(nullptr, edition) << doubleClick;
    EXPECT_EQ(Unk(s.f[3]), edition->GetPath().GetLeafElement()->GetImpl(0));
    EXPECT_EQ(1, edition->IsDeactivatedOnEnd());
    EXPECT_EQ(Unk(s.f[3]), s.editor->GetActivePath().GetLeafElement()->GetImpl(0));
    EXPECT_EQ(1, s.editor->GetActivePathFlag());
    EXPECT_EQ(Unk(s.f[3]), s.editor->GetUIActiveObject().GetLeafElement()->GetImpl(0));
    EXPECT_EQ("0000", Buttons(panel)) << "the feature edited is the active one";
    ASSERT_EQ(S_OK, edition->End());
    EXPECT_EQ(Unk(s.b.Part()), s.editor->GetUIActiveObject().GetLeafElement()->GetImpl(0));
  }
}

// A B-Rep element of a sketch shown below that sketch although another feature holds it: the sketch is
// not what is edited, so the element above the leaf leaves the path.
TEST(KVOPrtUpdatePanErr, EditLeavesOutTheSketchAboveABRepElementItDoesNotHold) {
  struct Case {
    const char* name;
    bool heldBySketch;
    bool masterIsSketch;
    const char* path;
  };
  const Case cases[] = {
      {"held by the pad", false, true, "Part1 Edge.1"},
      {"held by the sketch", true, true, "Part1 F1 Edge.1"},
      {"of the pad's result", false, false, "Part1 F1 Edge.1"},
  };
  for (const Case& c : cases) {
    Scene s;
    KVOSpecFeature* edge = s.b.Add(c.heldBySketch ? s.f[1] : s.f[2], "FeatureREDGE", "Edge.1");
    edge->SetFeatureAttr("Master", c.masterIsSketch ? s.f[1] : s.f[2]);
    KVOPathElement path(Unk(s.b.Part()));
    path.AddChildElement(Unk(s.f[1]));
    path.AddChildElement(Unk(edge));
    KVOPrtUpdatePanErr::TrimSketchSupport(path);
    std::string text;
    for (int i = 1; i <= path.GetSize(); ++i)
      text += (i > 1 ? " " : "") + KVOUpdateErrorText::AliasOf(path.GetElement(i)).str();
    EXPECT_EQ(c.path, text) << c.name;
  }
  KVOPathElement plain;
  KVOPrtUpdatePanErr::TrimSketchSupport(plain);
  EXPECT_EQ(0, plain.GetSize());
}

// Asked to go by another than itself, the selector still leaves the editor and the frame their selector
// and takes its panel with it.
TEST(KVOPrtUpdateCommandSelector, DestroyedWithoutGivingBackItLeavesTheOldSelectorAndTakesThePanel) {
  Scene s;
  s.Run()->CreateReport(KVOUpdateUI::PanelReport);
  KVOClassHandle<KVOPrtUpdatePanErr> panel(Scene::Panel());
  ASSERT_NE(nullptr, panel.get());
  Scene::Installed()->RequestDelayedDestruction();
  s.app.RunIdle();
  EXPECT_EQ(s.selector.get(), KVOCommandSelector::GetDefaultCommandSelectorInstance());
  EXPECT_EQ(s.selector.get(), s.editor->GetCommandSelector());
  EXPECT_EQ(KVODialog::Hidden, panel->GetVisibility());
  EXPECT_EQ(1, panel->IsDestructionRequested());
}

// An update of the selected feature: a constraint is refused with the information box, another feature
// is updated alone.
TEST(KVOPrtUpdateCom, FeatureUpdateRefusesASelectedConstraint) {
  for (const bool constraint : {true, false}) {
    Scene s;
    s.f[3]->GetUpdateBehaviour() = {};
    KVOSpecFeature* selected = constraint ? s.b.Constraint(s.b.Part(), "Offset.1", s.f[2]) : s.f[3];
    KVOClassHandle<KVOPathElement> path(new KVOPathElement(Unk(s.b.Part())));
    path->AddChildElement(Unk(selected));
    s.editor->GetCSO()->AddElement(path.get());
    KVOString argument("FeatureUpdate");
    KVOClassHandle<KVOCommand> command(fctCreateKVOPrtUpdateCom(&argument));
    std::vector<std::string> notices;
    for (const KVODlgNotifyRecord& r : KVODlgNotify::GetRecords()) notices.push_back(r.title + ": " + r.text);
    if (constraint) {
      EXPECT_EQ(std::vector<std::string>{"Update: A constraint cannot be updated alone: update its part."},
                notices);
    } else {
      EXPECT_TRUE(notices.empty());
    }
    EXPECT_EQ(!constraint, s.f[3]->IsUpToDate() != 0) << constraint;
    EXPECT_FALSE(s.b.Part()->IsUpToDate()) << constraint;
    EXPECT_EQ(1, command->IsDestructionRequested()) << constraint;
  }
}

// An item of the menu starts its header on the row's object, made available for that start only.
TEST(KVOZOLTLinkStatusPanel, AnUnavailableHeaderIsAvailableOnlyForItsStart) {
  for (const bool available : {false, true}) {
    Scene s;
    KVOSpecFeature* import = s.b.Add(s.b.Set("Links", false), "MechanicalImport", "Import.1");
    import->SetIntegerAttr("SyncState", 2);
    KVOISynchronize_var(Unk(import))->Synchronize();
    KVOClassHandle<KVOZOLTLinkStatusPanel> panel(new KVOZOLTLinkStatusPanel);
    panel->RequestDelayedDestruction();  // the handle keeps it for the test
    panel->Build();
    KVOListValKVOBaseUnknown_var parts;
    parts.Append(KVOBaseUnknown_var(Unk(s.b.Part())));
    panel->SetReports(parts);
    KVOCommandHeader* header = KVOCommandHeader::GetHeaderFromList("KVOVrenkCenterGraphOnPSOHdr");
    if (!available) header->BecomeUnavailable();
    auto* list = Control<KVODlgMultiList>(panel.get(), "_List");
    list->SetSelect({0});
    list->SetContextualLine(0);
    panel->FindDialog("CtxMenu")->Press();
    ASSERT_EQ(S_OK, panel->FindDialog("CenterGraphItem")->Press()) << available;
    std::vector<std::string> started;
    for (const auto& r : KVOCommandHeader::GetStartRecords())
      if (r.header == "KVOVrenkCenterGraphOnPSOHdr" && r.started) started.push_back(r.header);
    EXPECT_EQ(1u, started.size()) << available;
    EXPECT_EQ(available, header->IsAvailable() != 0);
    ASSERT_EQ(1, s.editor->GetPSO()->GetSize());
    header->BecomeAvailable();
  }
}

// With the level or the setting off the links are left as they are and the part is updated at once.
TEST(KVOPrtUpdateCom, PartUpdateKeepsToTheUpdateWhenTheLevelOrTheSettingIsOff) {
  for (const bool level : {false, true}) {
    Scene s;
    PartUpdateWithLink update(s, 0, level, !level);
    EXPECT_TRUE(PartUpdateWithLink::LinkStarts().empty()) << level;
    EXPECT_TRUE(s.b.Part()->IsUpToDate()) << level;
    EXPECT_EQ(1, update.command->IsDestructionRequested()) << level;
  }
}
