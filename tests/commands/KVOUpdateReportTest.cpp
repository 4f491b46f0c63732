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
#include "KVODiaNoEngine.h"
#include "KVODlgCheckButton.h"
#include "KVODlgEditor.h"
#include "KVODlgMultiList.h"
#include "KVODlgNotify.h"
#include "KVODlgPushButton.h"
#include "KVOFecAutoSaveCommit.h"
#include "KVOFrmEditor.h"
#include "KVOFrmLayout.h"
#include "KVOIMfSynchroFailureReport.h"
#include "KVOISynchronize.h"
#include "KVOIUpdateError.h"
#include "KVOIUpdateUI.h"
#include "KVOInteractiveApplication.h"
#include "KVOPartBuilder.h"
#include "KVOPrtUpdateCom.h"
#include "KVOPrtUpdateCommandSelector.h"
#include "KVOPrtUpdatePanErr.h"
#include "KVOSettingRepository.h"
#include "KVOSpecCycleError.h"
#include "KVOUILevelManager.h"
#include "KVOUpdateUI.h"
#include "KVOZOLTLinkStatusPanel.h"
#include "KVOZukPartInfrastructureSettingCtrl.h"

namespace {
using Outcome = KVOSpecFeature::UpdateBehaviour::Outcome;

KVOBaseUnknown* Unk(KVOSpecFeature* f) {
  return static_cast<KVOISpecObject*>(f);
}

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
      {"the pocket", {0}, nullptr, "0101"},
      {"the pocket and its pad", {0, 1}, nullptr, "0101"},
      {"no row", {}, nullptr, "0000"},
      {"an old version", {0}, [](Scene& s) { s.f[3]->SetProperty("OldVersion"); }, "0101+upgrade"},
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
  ASSERT_EQ("0101+upgrade", Buttons(panel.get()));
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

// A feature deleted since the update, selected alone, leaves nothing to act on.
TEST(KVOPrtUpdatePanErr, ADeletedFeatureSelectedAloneDisablesTheButtons) {
  Scene s;
  s.Run()->CreateReport(KVOUpdateUI::PanelReport);
  KVOPrtUpdatePanErr* panel = Scene::Panel();
  auto* list = Control<KVODlgMultiList>(panel, "UpdateList");
  ASSERT_EQ("0101", Buttons(panel));
  ASSERT_EQ(
      S_OK,
      static_cast<KVOISpecObject*>(s.b.MainBody())->RemoveComponent(static_cast<KVOISpecObject*>(s.f[3]), 0));
  list->SetSelect({0}, 1);
  EXPECT_EQ("0000", Buttons(panel));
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

// With the level and the setting on and a link out of step, the first activation hands over to the
// synchronisation of the links and the next one updates; with every link in step it updates at once.
TEST(KVOPrtUpdateCom, PartUpdateHandsOverToTheLinksFirst) {
  for (const bool outOfStep : {true, false}) {
    Scene s;
    s.f[3]->GetUpdateBehaviour() = {};
    KVOSpecFeature* import = s.b.Add(s.b.Set("Links", false), "MechanicalImport", "Import.1");
    import->SetStringAttr("SourceName", "Bracket");
    import->SetIntegerAttr("SyncState", outOfStep ? 0 : 1);
    KVOUILevelManager::SetActive(KVOUILevelManager::IRD_UPDATE_WITH_SYNC, true);
    KVOSettingRepository::GetRepository(KVOZukPartInfrastructureSettingCtrl::RepositoryName())
        ->WriteSetting("SynchronizeLinksBeforeUpdate", true);
    KVOString argument("PartUpdate");
    KVOClassHandle<KVOCommand> command(fctCreateKVOPrtUpdateCom(&argument));
    s.app.RunIdle();
    std::vector<std::string> starts;
    for (const auto& r : KVOCommandHeader::GetStartRecords())
      if (r.header == "UpdateAllLink") starts.push_back(r.argument + (r.started ? "" : " refused"));
    if (outOfStep) {
      EXPECT_EQ(std::vector<std::string>{"ForUpdate"}, starts);
      EXPECT_FALSE(s.b.Part()->IsUpToDate());
      EXPECT_EQ(0, command->IsDestructionRequested());
      command->ActivateNow(nullptr, nullptr);
    }
    EXPECT_TRUE(s.b.Part()->IsUpToDate()) << outOfStep;
    EXPECT_EQ(1, command->IsDestructionRequested()) << outOfStep;
    KVOUILevelManager::Reset();
    KVOSettingRepository::GetRepository(KVOZukPartInfrastructureSettingCtrl::RepositoryName())
        ->ResetToAdminValues();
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
