// Check headers show, toggle and follow the settings they are bound to: part-infrastructure settings,
// preferences and the modeler's selection settings.
#include <gtest/gtest.h>

#include "KVOApplication.h"
#include "KVOCallOnExit.h"
#include "KVOCallbackManager.h"
#include "KVOCheck.h"
#include "KVOCommand.h"
#include "KVOCreateExternalObject.h"
#include "KVOForeignCommand.h"
#include "KVOFrmEditor.h"
#include "KVOIZOLTCmdHeaderManager.h"
#include "KVOInstantiateComponent.h"
#include "KVOUILevelManager.h"
#include "KVOZOLTCmdHeaderManager.h"
#include "KVOZukCheckHeader.h"
#include "KVOZukPartInfrastructurePreferencesCtrl.h"
#include "KVOZukPartInfrastructureSettingCtrl.h"
#include "KVOZukSettingsManager.h"
#include "KVOZukWorkshopServices.h"

namespace {
KVOSysSettingController* Settings() {
  return KVOZukPartInfrastructureSettingCtrl::Instance();
}
KVOSysSettingController* Preferences() {
  return KVOZukPartInfrastructurePreferencesCtrl::Instance();
}
int Read(KVOSysSettingController* controller, const char* name) {
  // Starting at -1 keeps a read that stores nothing apart from a stored 0, since the result of
  // ReadSetting is dropped here.
  int value = -1;
  controller->ReadSetting(name, value);
  return value;
}
using Header = KVOClassHandle<KVOZukCheckHeader>;
// The type number picks the setting a header is bound to. The name doesn't: the table tests give
// one name to all their rows.
Header Make(const char* name, int type) {
  return Header(new KVOZukCheckHeader(name, type));
}

struct CheckHeaderTest : ::testing::Test {
  // Runs after each test, also when an ASSERT left the body early, and puts back state that is not
  // held by the fixture: levels, the edition flag, reports and records. Without it a report from
  // one test would break the empty-list checks of another. Setting values are not restored here,
  // so tests that need it write them back themselves.
  ~CheckHeaderTest() override {
    KVOUILevelManager::Reset();
    KVOZukWorkshopServices::SetBRepEdition(0);
    KVOCheckReports().clear();
    KVOClearExternalObjectRecords();
  }
  // As a member it exists before the test body starts and is destroyed only after the destructor
  // body above has run.
  KVOApplication app;
};
}  // namespace

// The part-infrastructure settings: booleans checked when true, the update-mode switch checked when it
// holds 0; each write is stored, and only a change of the header's own setting touches it.
TEST_F(CheckHeaderTest, SettingHeadersShowFollowAndWriteTheirSetting) {
  struct Case {
    int type;
    const char* setting;
    int off, on;  // the stored values for unchecked and checked
  };
  // For type 13 the stored values are reversed: unchecked stores 1 and checked stores 0. The same
  // steps thus prove that the header translates the value instead of copying it.
  const Case cases[] = {{5, "OnlyCurrentSolidSetInGeometry", 0, 1},
                        {6, "OnlyCurrentOperatedSolidSetInGeometry", 0, 1},
                        {7, "DisplayGeometryAfterCurrent", 0, 1},
                        {10, "AggregatedElementSelection", 0, 1},
                        {13, "SwitchUpdateMode", 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setting);
    // Written before the header exists, so the check below can only pass if the constructor reads
    // the setting.
    ASSERT_EQ(S_OK, Settings()->WriteSetting(c.setting, c.on));
    Header header = Make("Check", c.type);
    EXPECT_EQ(1, header->IsChecked()) << "shows the value at construction";
    EXPECT_EQ(1, header->GetAvailability(8));
    EXPECT_EQ(1, header->GetAvailability(16));

    // Nothing is called on the header here; it has to learn of the write through the controller's
    // notification.
    Settings()->WriteSetting(c.setting, c.off);
    EXPECT_EQ(0, header->IsChecked()) << "follows a change made elsewhere";
    // Another setting of the same controller says nothing of this one.
    header->SetCheck(1, 0);
    // The current value is flipped, so this write is a real change whatever was stored before.
    Settings()->WriteSetting("ParametersInGeometry", Read(Settings(), "ParametersInGeometry") ? 0 : 1);
    EXPECT_EQ(1, header->IsChecked());
    // Back to unchecked, so that the next press checks the header instead of unchecking it.
    header->SetCheck(0, 0);

    // The state and the stored value part ways here: a single click shows as 2, while the setting
    // only gets its checked value, which is 0 for type 13.
    header->Press();
    EXPECT_EQ(c.on, Read(Settings(), c.setting));
    EXPECT_EQ(2, header->IsChecked()) << "a single click";
    // A press on a checked header unchecks it, whether it was at 1 or 2.
    header->Press();
    EXPECT_EQ(c.off, Read(Settings(), c.setting));
    EXPECT_EQ(0, header->IsChecked());
  }
  EXPECT_TRUE(KVOCheckReports().empty());
}

// The selection settings of the modeler: checked when the selection is not allowed.
TEST_F(CheckHeaderTest, SelectionHeadersAreCheckedWhileTheSelectionIsRefused) {
  KVOZukSettingsManager* manager = KVOZukSettingsManager::GetZukSettings();
  struct Case {
    int type;
    // Pointers to members let one loop drive both getter and setter pairs.
    bool (KVOZukSettingsManager::*is)();
    HRESULT (KVOZukSettingsManager::*set)(bool, int, bool);
  };
  const Case cases[] = {
      {8, &KVOZukSettingsManager::IsSelectNotDrawnGeo, &KVOZukSettingsManager::SetSelectNotDrawnGeo},
      {9, &KVOZukSettingsManager::IsSelectFutureGeo, &KVOZukSettingsManager::SetSelectFutureGeo}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    (manager->*c.set)(false, 1, true);
    Header header = Make("Select", c.type);
    EXPECT_EQ(1, header->IsChecked()) << "not allowed";
    (manager->*c.set)(true, 1, true);
    EXPECT_EQ(0, header->IsChecked());
    // The sense is inverted: the selection is allowed, so the header is at 0; the press checks it
    // and must store false. The second press unchecks it and stores true again.
    header->Press();
    EXPECT_FALSE((manager->*c.is)()) << "checking refuses the selection";
    header->Press();
    EXPECT_TRUE((manager->*c.is)());
  }
}

// Preferences: three-valued modes keep the click as the state; booleans keep only checked or not.
TEST_F(CheckHeaderTest, PreferenceHeadersKeepTheClickOfThreeValuedModes) {
  struct Case {
    int type;
    const char* preference;
    // The values expected in the preference after each kind of click from the unchecked state.
    int singleClick, doubleClick;
  };
  // DatumMode and InsertMode store 2 for a single click and 1 for a double click. SketchList
  // stores 1 for both, so the kind of click is lost there.
  const Case cases[] = {{0, "DatumMode", 2, 1}, {1, "InsertMode", 2, 1}, {3, "SketchList", 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.preference);
    Preferences()->WriteSetting(c.preference, 1);
    Header header = Make("Preference", c.type);
    EXPECT_EQ(1, header->IsChecked());
    Preferences()->WriteSetting(c.preference, 0);
    EXPECT_EQ(0, header->IsChecked()) << "its own event";
    header->Press();
    EXPECT_EQ(c.singleClick, Read(Preferences(), c.preference));
    // The press in between brings the header back to 0, because the double click that follows must
    // start from unchecked. For DatumMode the preference runs through 2, 0 and 1.
    header->Press();
    EXPECT_EQ(0, Read(Preferences(), c.preference));
    header->Press(true);
    EXPECT_EQ(c.doubleClick, Read(Preferences(), c.preference));
    EXPECT_EQ(1, header->IsChecked());
    // Leaves the preference at 0 for the tests that come after.
    Preferences()->WriteSetting(c.preference, 0);
  }
  EXPECT_TRUE(KVOCheckReports().empty());
}

TEST_F(CheckHeaderTest, AModeOutOfRangeIsReportedAndShownUnchecked) {
  // The modes used elsewhere in these tests are 0, 1 and 2. The value is in place before the
  // header is built, so the report comes from the reading at construction.
  Preferences()->WriteSetting("DatumMode", 7);
  Header header = Make("KVOTrevelDatumMode", 0);
  EXPECT_EQ(0, header->IsChecked());
  // ASSERT stops the test here if the list is empty, before the next line indexes it.
  ASSERT_EQ(1u, KVOCheckReports().size());
  EXPECT_EQ("ExpressionCheck:NULL", KVOCheckReports()[0].text);
}

// The header's own write raises the controller's notification; it is not taken for a change made
// elsewhere, so the click it keeps stays.
TEST_F(CheckHeaderTest, ItsOwnWriteIsNotReadBack) {
  Header header = Make("KVOTrevelInsertMode", 1);
  header->Press(true);
  EXPECT_EQ(1, header->IsChecked()) << "the double click, not what a read back would show";
  // Here a read back would be visible: the setting stores just 1, which a header reads as checked,
  // 1, whereas the single click must stay 2.
  Header setting = Make("KVOOnlyCurrentSolidMode", 5);
  setting->Press();
  EXPECT_EQ(2, setting->IsChecked());
  Preferences()->WriteSetting("InsertMode", 0);
}

// Some headers open an object of the part editor's library as they are checked.
TEST_F(CheckHeaderTest, HeadersOpenTheirObjectsWithTheDataTheyNeed) {
  Header sketchList = Make("KVOWoxSketchListHdr", 3);
  Header onSelection = Make("SketchListOnSelection", 4);
  Header filter = Make("KVOZukGridFilterHdr", 11);
  // The order of the presses fixes the order of the records: 0 for the sketch list, 1 for the one
  // on selection, 2 for the filter.
  sketchList->Press();
  onSelection->Press();
  filter->Press(true);
  // A reference, not a copy, so the size check after the last press sees an object opened in the
  // meantime.
  const auto& records = KVOGetExternalObjectRecords();
  ASSERT_EQ(3u, records.size());
  EXPECT_EQ("KVOZukPartEditorSketchList", records[0].className);
  EXPECT_EQ(nullptr, records[0].data);
  EXPECT_EQ("KVOZukPartEditorSketchList", records[1].className);
  // Types 3 and 4 open the same class; only the data tells them apart, none for the first and this
  // string for the second.
  EXPECT_STREQ("SELECTIONSET", static_cast<const char*>(records[1].data));
  EXPECT_EQ(1, Read(Preferences(), "SketchList"));
  EXPECT_EQ("KVOGuiWorkingSupportSelectionFilter", records[2].className);
  EXPECT_EQ("KVOGuiOnSupport", records[2].library);
  // The filter reads the state it was handed after the write is over.
  ASSERT_NE(nullptr, records[2].data);
  // The pointer is followed after Press has returned, so the state it points to must outlive the
  // call. The header is still held at this point.
  EXPECT_EQ(1, *static_cast<const int*>(records[2].data));
  EXPECT_EQ(1, Read(Preferences(), "GridFilter"));
  onSelection->Press();
  EXPECT_EQ(3u, records.size()) << "unchecking opens nothing";
  Preferences()->WriteSetting("SketchList", 0);
  Preferences()->WriteSetting("GridFilter", 0);
}

TEST_F(CheckHeaderTest, TheGraphClosesWhenUncheckedUnlessItClosedBefore) {
  Header header = Make("KVOTrevelAddGraph", 2);
  header->Press();
  ASSERT_EQ(1u, KVOGetExternalObjectRecords().size());
  // A weak reference doesn't keep the graph alive. With an owning handle the test itself would
  // prevent the end it waits for.
  KVOBaseUnknown_WR graph = KVOGetExternalObjectRecords()[0].object;
  ASSERT_FALSE(graph.IsNull());
  EXPECT_EQ(1, Read(Preferences(), "AddGraph"));
  header->Press();
  // The end of the graph takes effect in the idle loop, so the reference is looked at only after
  // it has run.
  app.RunIdle();
  EXPECT_TRUE(graph.IsNull()) << "told to end";
  EXPECT_EQ(0, Read(Preferences(), "AddGraph"));

  header->Press();
  // The first record stays in the list after its object has gone, so the second graph is at index
  // 1.
  graph = KVOGetExternalObjectRecords()[1].object;
  ASSERT_FALSE(graph.IsNull());
  dynamic_cast<KVOCommand*>(graph.Raw())->RequestDelayedDestruction();  // the user closes it
  app.RunIdle();
  ASSERT_TRUE(graph.IsNull());
  // The header is still checked although its graph is gone. Unchecking must cope with that: it
  // writes the preference and opens no new graph, so the count stays at 2.
  header->Press();
  EXPECT_EQ(0, Read(Preferences(), "AddGraph")) << "only the preference is written";
  EXPECT_EQ(2u, KVOGetExternalObjectRecords().size());
}

// A double click keeps 1, a single click 2; with both branch levels on, checking one clears the other.
TEST_F(CheckHeaderTest, BranchHeadersKeepTheClickAndExcludeEachOtherWithBothLevelsOn) {
  // Both levels go on before the headers are built, because a header built with its level off
  // doesn't follow its preference, as the end of this test shows.
  KVOUILevelManager::SetActive(KVOUILevelManager::Level::IRD_BRANCH, true);
  KVOUILevelManager::SetActive(KVOUILevelManager::Level::IRD_C1BRANCH, true);
  Header branch = Make("USTHBranch", 12), c1 = Make("USTHC1Branch", 14);
  branch->Press(true);
  EXPECT_EQ(1, Read(Preferences(), "Branch"));
  EXPECT_EQ(1, branch->IsChecked());
  branch->Press();
  EXPECT_EQ(0, Read(Preferences(), "Branch"));
  branch->Press();
  EXPECT_EQ(2, Read(Preferences(), "Branch"));

  // Only c1 is pressed. It stores its own 2 and writes 0 to Branch, and the other header then
  // shows 0 too.
  c1->Press();
  EXPECT_EQ(2, Read(Preferences(), "C1Branch"));
  EXPECT_EQ(0, Read(Preferences(), "Branch")) << "the other branch is cleared";
  EXPECT_EQ(0, branch->IsChecked());
  // The same exclusion in the other direction, now with a double click: Branch gets 1 and C1Branch
  // goes from 2 to 0.
  branch->Press(true);
  EXPECT_EQ(0, Read(Preferences(), "C1Branch"));
  EXPECT_EQ(0, c1->IsChecked());
  EXPECT_EQ(1, Read(Preferences(), "Branch"));

  // With one level off the other header neither reads, writes nor clears.
  KVOUILevelManager::SetActive(KVOUILevelManager::Level::IRD_C1BRANCH, false);
  Header off = Make("USTHC1Branch", 14);
  // A 2 is stored while the header exists; a header that followed its preference would now show as
  // checked.
  Preferences()->WriteSetting("C1Branch", 2);
  EXPECT_EQ(0, off->IsChecked());
  // The press would normally store 0 or a click and clear Branch. C1Branch stays at 2 and Branch
  // keeps the 1 from the double click above.
  off->Press();
  EXPECT_EQ(2, Read(Preferences(), "C1Branch")) << "not written";
  EXPECT_EQ(1, Read(Preferences(), "Branch")) << "not cleared";
  Preferences()->WriteSetting("C1Branch", 0);
  Preferences()->WriteSetting("Branch", 0);
}

// A branch header subscribed while its level was on lets its callback go whatever the level says.
TEST_F(CheckHeaderTest, ABranchHeaderLeavesNoCallbackWhenItsLevelWentOff) {
  // The controller may have other subscribers, so the test compares with this count and not with
  // 0.
  const int before = GetDefaultCallbackManager(Preferences())->CountCallbacks();
  KVOUILevelManager::SetActive(KVOUILevelManager::Level::IRD_BRANCH, true);
  Header branch = Make("USTHBranch", 12);
  EXPECT_EQ(before + 1, GetDefaultCallbackManager(Preferences())->CountCallbacks());
  KVOUILevelManager::SetActive(KVOUILevelManager::Level::IRD_BRANCH, false);
  // Assigning an empty handle drops the only reference held here, so the header is destroyed while
  // its level is off. If its cleanup depended on the level, the callback would stay behind and the
  // count would be one too high.
  branch = Header();
  EXPECT_EQ(before, GetDefaultCallbackManager(Preferences())->CountCallbacks());
}

TEST_F(CheckHeaderTest, WithoutItsControllerAHeaderReadsNothingAndWritesNothing) {
  // With 1 stored, a header that could still reach its controller would show as checked, so the 0
  // expected below is meaningful.
  ASSERT_EQ(S_OK, Settings()->WriteSetting("OnlyCurrentSolidSetInGeometry", 1));
  auto missing = []() -> KVOBaseUnknown* { return nullptr; };
  KVORegisterComponentClass("KVOZukPartInfrastructureSettingCtrl", missing);
  // Undoes the registration on leaving the test, also after a failure. It is declared before the
  // header, so the header is destroyed first, while the controller still can't be found. The same
  // factory has to be named again to unregister it.
  KVOCallOnExit restore([&] { KVOUnregisterComponentClass("KVOZukPartInfrastructureSettingCtrl", missing); });
  const int before = GetDefaultCallbackManager(Settings())->CountCallbacks();
  Header header = Make("KVOOnlyCurrentSolidMode", 5);
  EXPECT_EQ(0, header->IsChecked());
  EXPECT_EQ(before, GetDefaultCallbackManager(Settings())->CountCallbacks()) << "nothing subscribed";
  header->Press(true);
  EXPECT_EQ(1, Read(Settings(), "OnlyCurrentSolidSetInGeometry")) << "nothing written";
  EXPECT_TRUE(KVOCheckReports().empty()) << "and nothing shown";
}

TEST_F(CheckHeaderTest, ItsResourcesComeFirstThenTheCheckHeaders) {
  Header header = Make("KVOTrevelDatumMode", 0);
  EXPECT_EQ("KVOZukCheckHeader", header->GetResourceFile(0).str());
  EXPECT_EQ("KVOCommandHeader", header->GetResourceFile(1).str());
  EXPECT_EQ("Halvorn", header->GetFW().str());
  // The type given to the constructor comes back unchanged.
  EXPECT_EQ(0, header->GetType());
  EXPECT_EQ(nullptr, header->StartCommand()) << "a check header starts no command";
  EXPECT_EQ(1, header->GetContextCanChange());
}
