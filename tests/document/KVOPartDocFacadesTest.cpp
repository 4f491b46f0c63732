// What a part document gives other libraries of the part settings, and its single-operation extensions:
// the filter change, the part initialisation, the alternate context of its part container, and the
// visualisation pre-initialisation of its part.
#include <gtest/gtest.h>

#include <string>

#include "KVOCallOnExit.h"
#include "KVOCheck.h"
#include "KVODocument.h"
#include "KVOIAlternateContext.h"
#include "KVOIContainer.h"
#include "KVOIIniAccessToPartInfrastructureOptions.h"
#include "KVOILoadMode.h"
#include "KVOIMmGeneralSettings.h"
#include "KVOIPrdVisuPreInit.h"
#include "KVOIPrtContainer.h"
#include "KVOIVrenkDocumentFilterModification.h"
#include "KVOIWoxModifyShowTransaction.h"
#include "KVOIZukInit.h"
#include "KVOInstantiateComponent.h"
#include "KVOMfModel.h"
#include "KVOMfPrtContStateExt.h"
#include "KVOSpecContainer.h"
#include "KVOSpecFeature.h"
#include "KVOTestDocuments.h"
#include "KVOTestEnvironment.h"
#include "KVOZukPartInfrastructureSettingCtrl.h"

namespace {
// The settings and the check reports are shared by all tests of the process. Declared first in a
// test, this guard clears them before anything is read and is destroyed last, after the other
// locals are gone.
struct Settings {
  Settings() {
    KVOZukPartInfrastructureSettingCtrl::Instance()->ResetSettings();
    KVOCheckReports().clear();
  }
  ~Settings() {
    KVOZukPartInfrastructureSettingCtrl::Instance()->ResetSettings();
    KVOCheckReports().clear();
  }
};

// Starts at -1, a value none of these tests stores, so a read that writes nothing cannot pass for
// a stored 0.
int Stored(const char* name) {
  int value = -1;
  KVOZukPartInfrastructureSettingCtrl::Instance()->ReadSetting(name, value);
  return value;
}

// A creation function that makes nothing. Registered under the controller's class name, it stands
// for a session where the settings controller cannot be made.
KVOBaseUnknown* NoController() {
  return nullptr;
}

// Reports pile up until they are cleared, so a caller that wants the answer for one call clears
// the list just before it. Reports with another text are ignored.
bool Checked() {
  for (const KVOCheckReport& r : KVOCheckReports())
    if (r.text == "ExpressionCheck:NULL") return true;
  return false;
}
}  // namespace

TEST(KVOEAccessToPartInfrastructureOptions, TheInfrastructureOptionIsReadAndWrittenInItsRange) {
  Settings settings;
  KVOClassHandle<KVODocument> d = New("KVOShape");
  KVOIIniAccessToPartInfrastructureOptions_var options(Unk(d.get()));
  ASSERT_TRUE(options);
  // Stored values 0 to 2 are handed out as they are. A stored 3 answers E_FAIL, raises the check
  // and sets the output to 0; since the output starts at 7, that 0 has really been written.
  struct Read {
    int stored;
    unsigned int out;
    HRESULT answer;
    bool check;
  } reads[] = {{0, 0, S_OK, false}, {1, 1, S_OK, false}, {2, 2, S_OK, false}, {3, 0, E_FAIL, true}};
  for (const Read& r : reads) {
    SCOPED_TRACE(r.stored);
    KVOCheckReports().clear();
    // Written straight to the controller, which takes the 3 as well. That is how an out-of-range
    // value gets behind the range test of the options interface.
    ASSERT_EQ(S_OK, KVOZukPartInfrastructureSettingCtrl::Instance()->WriteSetting("InfrastructureOption",
                                                                                  r.stored));
    unsigned int out = 7;
    EXPECT_EQ(r.answer, options->GetInfrastructureOption(&out));
    EXPECT_EQ(r.out, out);
    EXPECT_EQ(r.check, Checked());
  }
  // The rows build on each other: the refused 5 must leave the 2 stored by the row before it.
  struct Write {
    unsigned int value;
    HRESULT answer;
    int stored;
  } writes[] = {{0, S_OK, 0}, {2, S_OK, 2}, {5, E_FAIL, 2}};
  for (const Write& w : writes) {
    SCOPED_TRACE(w.value);
    KVOCheckReports().clear();
    EXPECT_EQ(w.answer, options->SetInfrastructureOption(w.value));
    EXPECT_EQ(w.stored, Stored("InfrastructureOption"));
    EXPECT_EQ(FAILED(w.answer), Checked());
  }
  // Both start at 9, so the comparison with the stored settings cannot succeed through outputs
  // left untouched.
  unsigned char keep = 9, confirm = 9;
  EXPECT_EQ(S_OK, options->GetKeepLinkOption(&keep));
  EXPECT_EQ(S_OK, options->GetConfirmLinkCreationOption(&confirm));
  EXPECT_EQ(Stored("KeepLinkWithSelectedObject"), keep);
  EXPECT_EQ(Stored("ConfirmLinkCreation"), confirm);
}

TEST(KVOPartSettings, TheWireframeModeIsZeroOrOne) {
  Settings settings;
  KVOClassHandle<KVODocument> d = New("KVOPart");
  KVOIMmGeneralSettings_var general(Unk(d.get()));
  ASSERT_TRUE(general);
  // A refused value leaves the output alone here: with 2 stored, the 7 put in beforehand is still
  // there. The infrastructure option of the previous test differs, as it writes 0 when it refuses.
  struct Row {
    int stored;
    HRESULT answer;
    unsigned int out;
  } rows[] = {{0, S_OK, 0}, {1, S_OK, 1}, {2, E_FAIL, 7}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.stored);
    KVOCheckReports().clear();
    ASSERT_EQ(S_OK, KVOZukPartInfrastructureSettingCtrl::Instance()->WriteSetting("WireframeCreationMode",
                                                                                  r.stored));
    unsigned int out = 7;
    EXPECT_EQ(r.answer, general->GetWireframeCreationMode(&out));
    EXPECT_EQ(r.out, out);
    EXPECT_EQ(FAILED(r.answer), Checked());
  }
  // The setting stored as CreateGeometricalSet is the one GetCreateOpenBodyMode answers; the two
  // names do not match, so the pairing is pinned here.
  KVOZukPartInfrastructureSettingCtrl::Instance()->WriteSetting("CreateGeometricalSet", 1);
  EXPECT_EQ(1, general->GetCreateOpenBodyMode());
}

TEST(KVOPartSettings, WithoutSettingsObjectsEveryValueIsZero) {
  Settings settings;
  // Two settings are stored as 1 first, so the zeros expected below cannot simply be their stored
  // values.
  KVOZukPartInfrastructureSettingCtrl::Instance()->WriteSetting("CreateGeometricalSet", 1);
  KVOZukPartInfrastructureSettingCtrl::Instance()->WriteSetting("KeepLinkWithSelectedObject", 1);
  KVOClassHandle<KVODocument> d = New("KVOPart");
  KVOIMmGeneralSettings_var general(Unk(d.get()));
  // The settings objects are there while the controller can be made.
  ASSERT_TRUE(SUCCEEDED(KVORegisterComponentClass("KVOZukPartInfrastructureSettingCtrl", &NoController)));
  // Takes the registration back even when an assertion leaves the test early. Being declared after
  // the settings guard, it runs before that guard resets the settings.
  KVOCallOnExit again(
      [] { KVOUnregisterComponentClass("KVOZukPartInfrastructureSettingCtrl", &NoController); });
  // Pointers to members let one loop ask each getter the same question. A new getter is covered
  // only once it is added to this list.
  int (KVOIMmGeneralSettings::*const getters[])() = {&KVOIMmGeneralSettings::GetSelectLink,
                                                     &KVOIMmGeneralSettings::GetSynchroUpdateMode,
                                                     &KVOIMmGeneralSettings::GetDeleteSketchMode,
                                                     &KVOIMmGeneralSettings::GetImportsVisualizationMode,
                                                     &KVOIMmGeneralSettings::GetConfirmSelectLink,
                                                     &KVOIMmGeneralSettings::GetUseRootContext,
                                                     &KVOIMmGeneralSettings::GetSelectPublishLink,
                                                     &KVOIMmGeneralSettings::GetCreateAxisSystemMode,
                                                     &KVOIMmGeneralSettings::GetCreateOpenBodyMode,
                                                     &KVOIMmGeneralSettings::GetCreateOGSMode,
                                                     &KVOIMmGeneralSettings::GetCreateWorkingSupportMode,
                                                     &KVOIMmGeneralSettings::GetNewPartPanelMode,
                                                     &KVOIMmGeneralSettings::GetImportRefRefMode,
                                                     &KVOIMmGeneralSettings::GetUnderAxisSystemsNodeMode};
  for (auto get : getters) EXPECT_EQ(0, (general.get()->*get)());
  unsigned int mode = 7;
  // This getter has a result code, so it fails instead of answering zero, and leaves its output at
  // 7.
  EXPECT_EQ(E_FAIL, general->GetWireframeCreationMode(&mode));
  EXPECT_EQ(7u, mode);
}

namespace {
// Answers None as well when the container does not offer the show transaction, so a None alone
// does not tell the two situations apart.
MWoxModifyShowMode ShowModeOf(KVODocument* d) {
  KVOIWoxModifyShowTransaction_var show(static_cast<KVOIContainer*>(d->GetSpecContainerImpl()));
  return show ? show->GetModifyShowMode() : MWoxModifyShowNone;
}
}  // namespace

TEST(KVOPartDocFilterModification, OnlyAnEditedPartWakesItsShowAttributesUp) {
  const std::string path = KVOTestTempDir() + "/filter.KVOPart";
  std::string error;
  {
    // The part is saved, then removed from the session, and its handle ends with the block, so the
    // loop below has to open it from the file.
    KVOClassHandle<KVODocument> made = New("KVOPart");
    ASSERT_EQ(S_OK, made->Save(path, error)) << error;
    KVODocument::Remove(made.get(), 1);
  }
  struct Row {
    const char* mode;
    MWoxModifyShowMode after;
  } rows[] = {{nullptr, MWoxModifyShowPending}, {"ProdMode", MWoxModifyShowNone}};
  // The edit row expects Pending after the call. For "ProdMode" the mode read before the call is
  // what counts, so the check is that nothing changed, not that a given value was reached.
  for (const Row& r : rows) {
    SCOPED_TRACE(r.mode ? r.mode : "edit");
    KVODocument* opened = nullptr;
    ASSERT_EQ(S_OK, KVODocument::Open(path, &opened, error, r.mode)) << error;
    KVOClassHandle<KVODocument> d = Held(opened);
    KVOIVrenkDocumentFilterModification_var filter(Unk(d.get()));
    ASSERT_TRUE(filter);
    const MWoxModifyShowMode before = ShowModeOf(d.get());
    filter->FilterModified();
    EXPECT_EQ(r.mode ? before : r.after, ShowModeOf(d.get()));
    // The document leaves the session before the next row, which opens the same path in another
    // mode.
    KVODocument::Remove(d.get(), 1);
  }
}

TEST(KVOPartZukInit, TheDocumentForwardsToItsPartAndAnswersZeroWhateverItReaches) {
  KVOClassHandle<KVODocument> d = New("KVOPart");
  KVOIZukInit_var init(Unk(d.get()));
  ASSERT_TRUE(init);
  EXPECT_EQ(0, init->Init());
  // With the containers gone there is no part to forward to, and the answer is still 0. A caller
  // therefore cannot learn from it whether a part was initialised.
  d->RemoveContainers();
  EXPECT_EQ(0, init->Init()) << "no part container to reach";
}

TEST(KVOPrtShapePreInit, APartIsPreInitialisedOnceAndLaterCallsAnswerOne) {
  KVOClassHandle<KVODocument> d = New("KVOPart");
  KVOIPrdVisuPreInit_var preInit(
      static_cast<KVOISpecObject*>(KVOMfModel::PartOfContainer(d->GetSpecContainerImpl())));
  ASSERT_TRUE(preInit);
  {
    // The fast visualisation interface is unbound inside this block only, and Found() confirms
    // that there was a binding to take away. The first call answers 0 without it. The second call
    // runs with the binding back and still answers 1, so the attempt counts even though the
    // interface was not there.
    KVOTestWithoutBinding fast("KVOIQXFastVisualization");
    ASSERT_TRUE(fast.Found());
    EXPECT_EQ(0, preInit->PreInit(0));
  }
  EXPECT_EQ(1, preInit->PreInit(0)) << "once tried, never again";
}

TEST(KVOPrtContAltCtx, TheContainerAnswersWhatItsAlternateObjectAnswers) {
  KVOClassHandle<KVODocument> d = New("KVOPart");
  KVOClassHandle<KVODocument> other = New("KVOPart");
  auto* container = static_cast<KVOIContainer*>(d->GetSpecContainerImpl());
  // Two views of the same container: the state extension is where the alternate object is set, and
  // the interface is where it is asked for.
  KVOIAlternateContext_var alternate(container);
  KVOMfPrtContStateExt* state = KVOMfPrtContStateExt::Of(container);
  ASSERT_TRUE(alternate && state);
  auto* otherPart = static_cast<KVOISpecObject*>(KVOMfModel::PartOfContainer(other->GetSpecContainerImpl()));
  struct Row {
    const char* name;
    KVOBaseUnknown* object;
    const char* interfaceName;
    bool answered;
  } rows[] = {{"no object", nullptr, "KVOISpecObject", false},
              {"an object that answers", otherPart, "KVOISpecObject", true},
              {"an object that does not answer", otherPart, "KVOIProduct", false},
              {"no interface name", otherPart, nullptr, false},
              {"an unknown interface name", otherPart, "KVOINoSuchInterface", false}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    state->SetAlternateContext(r.object);
    KVOBaseUnknown_var answer;
    // The first two arguments are null in every row; the answer follows the object set and the
    // interface name.
    answer.Attach(alternate->GetAlternateContext(nullptr, nullptr, r.interfaceName));
    EXPECT_EQ(r.answered, answer != nullptr);
    if (answer) {
      // Interface pointers of one object may differ, so the implementations behind them are
      // compared.
      EXPECT_EQ(otherPart->GetImpl(0), answer->GetImpl(0));
    }
  }
  // The other document is declared later and so released first. Clearing the alternate object
  // keeps this container from pointing at a part that is already gone.
  state->SetAlternateContext(nullptr);
}
