// The part-infrastructure setting controller: reached by name, one per process, each read answering
// its own setting, and a change event naming what changed.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "KVOCallOnExit.h"
#include "KVODruPartInfrastructureNotification.h"
#include "KVOEnv.h"
#include "KVOEventSubscriber.h"
#include "KVOIDruPartInfrastructureSettingAtt.h"
#include "KVOIDruProPartInfrastructureSettingAtt.h"
#include "KVOISysSettingController.h"
#include "KVOInstantiateComponent.h"
#include "KVOQXPartDocumentSettings.h"
#include "KVOQXSelectSettings.h"
#include "KVOSettingRepository.h"
#include "KVOSysSettingCtrlNotif.h"
#include "KVOTestEnvironment.h"
#include "KVOTreeRepository.h"
#include "KVOVrenkTreeSettingCtrl.h"
#include "KVOZukPartInfrastructurePreferencesCtrl.h"
#include "KVOZukPartInfrastructureSettingCtrl.h"
#include "KVOZukSettingsManager.h"

namespace {
// Both the Instantiate helper and the test that blocks the controller's creation use this name, so
// the creator registered there stands in front of the very component the other tests ask for.
const char* const kCtrl = "KVOZukPartInfrastructureSettingCtrl";

// Asks for the controller by name under the interface's own class id. The cast back from void* is
// right only because the id and the cast both come from I.
template <class I>
KVOHandle<I> Instantiate() {
  void* out = nullptr;
  // A failure code and a null pointer both end as an empty handle, so callers test IsNull() before
  // they use the result.
  if (FAILED(KVOInstantiateComponent(kCtrl, I::ClassId(), &out)) || !out) return KVOHandle<I>();
  I* itf = static_cast<I*>(out);
  KVOHandle<I> handle(itf);
  itf->Release();  // the handle holds its own reference
  return handle;
}

// Writes down the names of changed settings in the order they are heard, each followed by a
// semicolon, so that a whole sequence can be compared as one string. A notification of another
// class leaves "?;", which makes such a comparison fail instead of passing unnoticed.
class SettingsListener : public KVOEventSubscriber {
 public:
  void OnChange(KVOCallbackEvent, void*, KVONotification* n, KVOSubscriberData, KVOCallback) {
    auto* change = dynamic_cast<KVODruPartInfrastructureNotification*>(n);
    if (!change) {
      log += "?;";
      return;
    }
    const KVOListValKVOString& names = change->GetListOfChangedSettings();
    // The list counts from 1, so the loop runs from 1 up to and including Size(); with an empty
    // list nothing is added.
    for (int i = 1; i <= names.Size(); ++i) log += std::string(names[i].CastToCharPtr()) + ";";
  }
  std::string log;
};

// Leaves no value behind for the next test, in memory or in the file a commit wrote.
void Forget(const char* name) {
  // The reset has to come before the save, so that the file receives the reset values and not
  // those of the test. The clear comes last, once the file is written.
  KVOSettingRepository* repository = KVOSettingRepository::GetRepository(name);
  repository->ResetToAdminValues();
  EXPECT_EQ(S_OK, repository->SaveRepository());
  repository->Clear();
}

class PartInfrastructureSettings : public ::testing::Test {
 protected:
  // GoogleTest runs TearDown even when an ASSERT has ended the test body early, so a failing test
  // does not hand its values to the next one.
  void TearDown() override { Forget(KVOZukPartInfrastructureSettingCtrl::RepositoryName()); }
};
}  // namespace

// The callback is added through a handle that is gone before the first write, and the writes go
// through another interface. The listener can hear them only if both handles stood for one lasting
// controller.
TEST_F(PartInfrastructureSettings, OneControllerWhoseEventOutlivesTheInstantiation) {
  SettingsListener listener;
  // Declared outside the block because the name is needed again for the removal at the end, after
  // the handle that gave it has gone.
  const char* event = nullptr;
  {
    auto reader = Instantiate<KVOIDruPartInfrastructureSettingAtt>();
    ASSERT_FALSE(reader.IsNull());
    event = reader->GetChangeEventName();
    ASSERT_NE(nullptr, event);
    listener.AddCallback(reader.get(), event, KVO_CALLBACK_METHOD(SettingsListener::OnChange));
  }
  auto writer = Instantiate<KVOIDruProPartInfrastructureSettingAtt>();
  ASSERT_FALSE(writer.IsNull());
  EXPECT_EQ(S_OK, writer->SetOnlyCurrentBodyMode(1));
  EXPECT_EQ(S_OK, writer->SetOnlyCurrentBodyMode(1));  // unchanged: no event
  EXPECT_EQ(S_OK, writer->SetFutureGeometryMode(1));
  EXPECT_EQ(S_OK, writer->SetOnlyCurrentSolidMode(0));  // already off
  // The log holds the names used in the repository, not those of the methods:
  // SetOnlyCurrentBodyMode is reported as OnlyCurrentOperatedSolidSetInGeometry. Four writes give
  // two names, since two of them change nothing.
  EXPECT_EQ("OnlyCurrentOperatedSolidSetInGeometry;DisplayGeometryAfterCurrent;", listener.log);

  auto reader = Instantiate<KVOIDruPartInfrastructureSettingAtt>();
  // Neither 0 nor 1, so a read that returned S_OK without filling the value would show.
  unsigned char value = 7;
  EXPECT_EQ(S_OK, reader->GetOnlyCurrentBodyMode(value));
  EXPECT_EQ(1, value);
  // The callback was added through the first handle and is removed through a new one, which works
  // on the same controller.
  listener.RemoveCallbacksOn(reader.get(), event);
}

// Turns over one setting at a time and reads all of them after each change. With 21 entries that
// makes 441 reads, enough to catch two reads that answer the same setting, or a read tied to the
// wrong name.
TEST_F(PartInfrastructureSettings, EachReadAnswersItsOwnSetting) {
  using Read = HRESULT (KVOIDruPartInfrastructureSettingAtt::*)(unsigned char&);
  // Pairs the name a setting is written under with the method that should read it. The entries are
  // the one place where this pairing is stated for the test.
  struct Case {
    const char* name;
    Read read;
  };
  using I = KVOIDruPartInfrastructureSettingAtt;
  const Case cases[] = {
      {"OnlyCurrentSolidSetInGeometry", &I::GetOnlyCurrentSolidMode},
      {"OnlyCurrentOperatedSolidSetInGeometry", &I::GetOnlyCurrentBodyMode},
      {"DisplayGeometryAfterCurrent", &I::GetFutureGeometryMode},
      {"ParametersInGeometry", &I::GetParameterDisplayMode},
      {"ConstraintsInGeometry", &I::GetConstraintsAndParametersUnderGeometry},
      {"ExternalReferencesNodeInTree", &I::GetExternalReferencesNodeInTree},
      {"ConstraintsNodeInTree", &I::GetConstraintsNodeInTree},
      {"ParametersNodeInTree", &I::GetParametersNodeInTree},
      {"RelationsNodeInTree", &I::GetRelationsNodeInTree},
      {"HybridDesignMode", &I::GetHybridDesignMode},
      {"StopUpdateOnError", &I::GetStopUpdateOnError},
      {"UpdateFollowUpDisplay", &I::GetUpdateFollowUpDisplay},
      {"SynchronizeLinksBeforeUpdate", &I::GetSynchronizeLinksBeforeUpdate},
      {"UpdateLinkedExternalReferences", &I::GetUpdateLinkedExternalReferences},
      {"KeepLinkWithSelectedObject", &I::GetKeepLinkWithSelectedObject},
      {"ConfirmLinkCreation", &I::GetConfirmLinkCreation},
      {"RestrictSelectionToPublications", &I::GetRestrictSelectionToPublications},
      {"AggregatedElementSelection", &I::GetAggregatedElementSelection},
      {"CreateGeometricalSet", &I::GetCreateGeometricalSetMode},
      {"CreateOrderedGeometricalSet", &I::GetCreateOrderedGeometricalSetMode},
      {"NewPartPanel", &I::GetNewPartPanelMode},
  };
  auto reader = Instantiate<I>();
  ASSERT_FALSE(reader.IsNull());
  // Writes go straight to the instance and reads go through the interface obtained by name, so the
  // checks below also depend on both being the same controller.
  KVOZukPartInfrastructureSettingCtrl* ctrl = KVOZukPartInfrastructureSettingCtrl::Instance();
  // Holds the starting values in the order of the cases, so that initial[i] belongs to cases[i].
  // They are read and not assumed, because defaults differ between settings.
  std::vector<unsigned char> initial;
  for (const Case& c : cases) {
    unsigned char value = 9;
    ASSERT_EQ(S_OK, (reader.get()->*c.read)(value)) << c.name;
    // The loop below flips values with a plain not, which only makes sense when each starts as 0
    // or 1. The ASSERT stops the test here otherwise.
    ASSERT_TRUE(value == 0 || value == 1) << c.name;
    initial.push_back(value);
  }
  size_t i = 0;
  for (const Case& changed : cases) {
    SCOPED_TRACE(changed.name);
    // Writes the opposite of the starting value: a setting that began as 1 gets 0. This makes the
    // write a real change whatever the default is.
    ASSERT_EQ(S_OK, ctrl->WriteSetting(changed.name, initial[i] ? 0 : 1));
    // Only this read sees the change.
    size_t j = 0;
    for (const Case& other : cases) {
      unsigned char value = 9;
      ASSERT_EQ(S_OK, (reader.get()->*other.read)(value));
      // On the diagonal the flipped value is expected, elsewhere the starting one. If the third
      // setting is changed from 0 to 1, only the read with j equal to 2 should give 1.
      EXPECT_EQ(i == j ? !initial[j] : initial[j], value) << other.name;
      ++j;
    }
    // Put back before the next round, or that round would find two settings away from their
    // starting values and its other reads would fail.
    ASSERT_EQ(S_OK, ctrl->WriteSetting(changed.name, initial[i]));
    ++i;
  }
  // The update mode is read into an int, so it does not fit the table of unsigned char reads and
  // is checked by itself. -1 is a value no check here expects.
  int mode = -1;
  EXPECT_EQ(S_OK, reader->GetUpdateMode(mode));
  EXPECT_EQ(1, mode);  // automatic unless set
  EXPECT_EQ(S_OK, ctrl->WriteSetting("UpdateMode", 0));
  EXPECT_EQ(S_OK, reader->GetUpdateMode(mode));
  EXPECT_EQ(0, mode);
}

// Shows two lines of defence: the controller's write refuses a bad name or value, and its read
// refuses a bad value that reached the repository by another way.
TEST_F(PartInfrastructureSettings, BadValuesAreRefusedOrFailTheRead) {
  KVOZukPartInfrastructureSettingCtrl* ctrl = KVOZukPartInfrastructureSettingCtrl::Instance();
  // An unknown name, a null name and a value outside 0 and 1 for an on/off setting all give the
  // same error code.
  EXPECT_EQ(E_INVALIDARG, ctrl->WriteSetting("NoSuchSetting", 1));
  EXPECT_EQ(E_INVALIDARG, ctrl->WriteSetting(nullptr, 1));
  EXPECT_EQ(E_INVALIDARG, ctrl->WriteSetting("HybridDesignMode", 2));

  // A value of the wrong kind in the repository (a hand-edited file) fails the read, value untouched.
  KVOSettingRepository* repository =
      KVOSettingRepository::GetRepository(KVOZukPartInfrastructureSettingCtrl::RepositoryName());
  // Written to the repository directly, since the controller would not take them: a string where a
  // flag is expected, then a number out of range, then a good value. The good one shows that bad
  // neighbours do not spoil its read.
  ASSERT_EQ(S_OK, repository->WriteSetting("HybridDesignMode", "yes"));
  ASSERT_EQ(S_OK, repository->WriteSetting("ConstraintsNodeInTree", 2));
  ASSERT_EQ(S_OK, repository->WriteSetting("ParametersNodeInTree", 1));
  unsigned char value = 7;
  EXPECT_EQ(E_FAIL, ctrl->GetHybridDesignMode(value));
  EXPECT_EQ(E_FAIL, ctrl->GetConstraintsNodeInTree(value));
  // One check serves both failed reads: had either of them stored something, the 7 would be gone.
  EXPECT_EQ(7, value);
  EXPECT_EQ(S_OK, ctrl->GetParametersNodeInTree(value));
  EXPECT_EQ(1, value);

  SettingsListener listener;
  // Listening starts only after the direct repository writes, so the log holds what the reset
  // reports and nothing earlier.
  listener.AddCallback(ctrl, KVOZukPartInfrastructureSettingCtrl::ChangeEvent(),
                       KVO_CALLBACK_METHOD(SettingsListener::OnChange));
  EXPECT_EQ(S_OK, ctrl->ResetSettings());
  // The reset also names the settings whose stored values could not be read. The names come in
  // another order than the writes above, where HybridDesignMode was first, so this string depends
  // on the controller's own order.
  EXPECT_EQ("ConstraintsNodeInTree;ParametersNodeInTree;HybridDesignMode;", listener.log);
  EXPECT_EQ(S_OK, ctrl->GetHybridDesignMode(value));
  EXPECT_EQ(0, value);
}

// The information read beforehand for one setting is compared with what arrives in two change
// events, one for another setting and one for this one.
TEST_F(PartInfrastructureSettings, TheChangeCarriesTheInformationOfTheSettingThatChanged) {
  auto reader = Instantiate<KVOIDruPartInfrastructureSettingAtt>();
  ASSERT_FALSE(reader.IsNull());
  KVOSettingInfo constraints;
  ASSERT_EQ(S_OK, reader->GetConstraintsNodeInTreeInfo(constraints));
  EXPECT_FALSE(constraints.IsEmpty());
  // Keeps one entry for each notification, in order. One of another class adds an empty
  // information, so the positions still match the order of the writes.
  struct Heard : public KVOEventSubscriber {
    void On(KVOCallbackEvent, void*, KVONotification* n, KVOSubscriberData, KVOCallback) {
      auto* change = dynamic_cast<KVOSysSettingCtrlNotif*>(n);
      infos.push_back(change ? change->GetSettingInfo() : KVOSettingInfo());
    }
    std::vector<KVOSettingInfo> infos;
  };
  KVOClassHandle<Heard> heard(new Heard);
  heard->AddCallback(reader.get(), KVOSysSettingController::Param_Updated(), KVO_CALLBACK_METHOD(Heard::On));
  KVOZukPartInfrastructureSettingCtrl* ctrl = KVOZukPartInfrastructureSettingCtrl::Instance();
  // The other setting is changed first as a counter-check: its information must differ from that
  // of ConstraintsNodeInTree, or the equality for the second event would prove little.
  ASSERT_EQ(S_OK, ctrl->WriteSetting("ParametersNodeInTree", 1));
  ASSERT_EQ(S_OK, ctrl->WriteSetting("ConstraintsNodeInTree", 1));
  // An ASSERT, because the next lines index both entries and would read past the end of a shorter
  // vector.
  ASSERT_EQ(2u, heard->infos.size());
  EXPECT_FALSE(heard->infos[0] == constraints);
  EXPECT_TRUE(heard->infos[1] == constraints);
  heard->RemoveSubscriberCallbacks(reader.get());
}

// The two defaults differ, 0 and 1, so a pair of reads that had been swapped would fail at once.
TEST_F(PartInfrastructureSettings, TheFurtherTreeSettingsReadTheirDefaultsAndFollowWrites) {
  auto reader = Instantiate<KVOIDruPartInfrastructureSettingAtt>();
  ASSERT_FALSE(reader.IsNull());
  unsigned char first = 9, second = 9;
  EXPECT_EQ(S_OK, reader->GetShowFeatureInputsInTree(first));
  EXPECT_EQ(S_OK, reader->GetExpandBodiesInTree(second));
  EXPECT_EQ(0, first);
  EXPECT_EQ(1, second);
  KVOZukPartInfrastructureSettingCtrl* ctrl = KVOZukPartInfrastructureSettingCtrl::Instance();
  ASSERT_EQ(S_OK, ctrl->WriteSetting("ExpandBodiesInTree", 0));
  EXPECT_EQ(S_OK, reader->GetExpandBodiesInTree(second));
  EXPECT_EQ(0, second);
}

// Asks for the component twice and expects one object, then writes each value through one handle
// and reads it through the other.
TEST_F(PartInfrastructureSettings, ThePreferencesAreOneControllerWhoseReadsCanFail) {
  const char* name = "KVOZukPartInfrastructurePreferencesCtrl";
  void* out = nullptr;
  ASSERT_EQ(S_OK, KVOInstantiateComponent(name, IID_KVOIDruPartInfrastructurePreferencesAtt, &out));
  KVOIDruPartInfrastructurePreferencesAtt_var first(
      static_cast<KVOIDruPartInfrastructurePreferencesAtt*>(out));
  // The call that filled out left a reference with the caller, and the handle took another.
  // Releasing the first here leaves the handle as the one that keeps the object.
  static_cast<KVOIDruPartInfrastructurePreferencesAtt*>(out)->Release();
  ASSERT_EQ(S_OK, KVOInstantiateComponent(name, IID_KVOIDruPartInfrastructurePreferencesAtt, &out));
  KVOIDruPartInfrastructurePreferencesAtt_var second(
      static_cast<KVOIDruPartInfrastructurePreferencesAtt*>(out));
  static_cast<KVOIDruPartInfrastructurePreferencesAtt*>(out)->Release();
  EXPECT_EQ(first.get(), second.get());

  using Read = HRESULT (KVOIDruPartInfrastructurePreferencesAtt::*)(unsigned char&);
  using Write = HRESULT (KVOIDruPartInfrastructurePreferencesAtt::*)(unsigned char);
  using I = KVOIDruPartInfrastructurePreferencesAtt;
  // The name is needed next to the two methods because the loop also writes to the repository
  // directly, under that name.
  struct Case {
    const char* name;
    Read read;
    Write write;
  };
  const Case cases[] = {
      {"EditInAssemblyContext", &I::GetEditInAssemblyContext, &I::SetEditInAssemblyContext},
      {"KeepLinkWithSelection", &I::GetKeepLinkWithSelection, &I::SetKeepLinkWithSelection},
      {"ContextualCommandPaths", &I::GetContextualCommandPaths, &I::SetContextualCommandPaths},
  };
  KVOSettingRepository* repository =
      KVOSettingRepository::GetRepository(KVOZukPartInfrastructurePreferencesCtrl::RepositoryName());
  for (const Case& c : cases) {
    unsigned char value = 9;
    EXPECT_EQ(S_OK, (first.get()->*c.read)(value)) << c.name;
    EXPECT_EQ(0, value) << c.name;
    EXPECT_EQ(S_OK, (first.get()->*c.write)(1)) << c.name;
    EXPECT_EQ(S_OK, (second.get()->*c.read)(value)) << c.name;
    EXPECT_EQ(1, value) << c.name;
    // A value of another type in the repository fails the read and leaves the value alone.
    ASSERT_EQ(S_OK, repository->WriteSetting(c.name, "on"));
    // Set again since the read above left 1 here, and a fresh 7 makes an untouched value easy to
    // tell.
    value = 7;
    EXPECT_EQ(E_FAIL, (first.get()->*c.read)(value)) << c.name;
    EXPECT_EQ(7, value) << c.name;
  }
  // The fixture's TearDown names the setting controller's repository, so the preferences' values
  // are cleared here.
  repository->Clear();
}

// This controller comes from a function of its own instead of the creation by name, and the
// interface id decides what the caller gets.
TEST_F(PartInfrastructureSettings, TheTreeSettingControllerIsReachedByInterface) {
  void* out = nullptr;
  ASSERT_EQ(S_OK, GetKVOVrenkTreeSettingCtrl(IID_KVOIVrenkTreeSettingAtt, &out));
  KVOIVrenkTreeSettingAtt_var tree(static_cast<KVOIVrenkTreeSettingAtt*>(out));
  static_cast<KVOIVrenkTreeSettingAtt*>(out)->Release();
  unsigned char expand = 9;
  EXPECT_EQ(S_OK, tree->GetAutoExpand(expand));
  EXPECT_EQ(1, expand);
  EXPECT_EQ(S_OK, tree->SetAutoExpand(0));
  EXPECT_EQ(S_OK, tree->GetAutoExpand(expand));
  EXPECT_EQ(0, expand);
  // The pointer still held the tree interface from the call above, so finding it null afterwards
  // shows that a refused interface clears the output and does not leave an old pointer behind.
  EXPECT_EQ(E_NOINTERFACE, GetKVOVrenkTreeSettingCtrl(IID_KVOIDruPartInfrastructureSettingAtt, &out));
  EXPECT_EQ(nullptr, out);
  EXPECT_EQ(E_INVALIDARG, GetKVOVrenkTreeSettingCtrl(IID_KVOIVrenkTreeSettingAtt, nullptr));
  // This repository is not the one the fixture forgets, so the 0 written to AutoExpand has to be
  // cleared here, or a later read would not find the default of 1.
  KVOSettingRepository::GetRepository("TreeSettings")->Clear();
}

// The global pointer starts out null and is set by whoever uses it. Here it is made an alias of
// the tree repository, so what is written through one is read through the other.
TEST_F(PartInfrastructureSettings, TheFramesGeneralRepositoryIsNullUntilSet) {
  EXPECT_EQ(nullptr, KVOFrmGenSettings);
  KVOSettingRepository* tree = KVOTreeRepository::GetTreeRepository();
  ASSERT_NE(nullptr, tree);
  KVOFrmGenSettings = tree;
  ASSERT_EQ(S_OK, KVOFrmGenSettings->WriteSetting("StructState", 4));
  int state = 1;
  EXPECT_EQ(S_OK, KVOTreeRepository::GetTreeRepository()->ReadSetting("StructState", state));
  EXPECT_EQ(4, state);
  // Nothing has been stored under this name, so the read fails and the string keeps the "V" it was
  // given beforehand.
  KVOUnicodeString orientation("V");
  EXPECT_EQ(E_FAIL, KVOFrmGenSettings->ReadSetting("Orientation", orientation));
  EXPECT_EQ("V", orientation.str());
  tree->Clear();
  // The global outlives the test. Leaving it set would break the null check at the top when the
  // test is repeated in the same process.
  KVOFrmGenSettings = nullptr;
}

// What the agents and the check headers write is what they read back, and each change names the setting
// whose information its reader gives.
TEST_F(PartInfrastructureSettings, EachWriteIsReadBackAndTheChangeNamesItsSetting) {
  using R = KVOIDruPartInfrastructureSettingAtt;
  using W = KVOIDruProPartInfrastructureSettingAtt;
  // The three methods that belong to one setting. The info member may be null, as it is in the
  // last entry, and the loop has to allow for that.
  struct Case {
    HRESULT (W::*write)(unsigned char);
    HRESULT (R::*read)(unsigned char&);
    HRESULT (R::*info)(KVOSettingInfo&);
  };
  const Case cases[] = {
      {&W::SetOnlyCurrentSolidMode, &R::GetOnlyCurrentSolidMode, &R::GetOnlyCurrentSolidModeInfo},
      {&W::SetOnlyCurrentBodyMode, &R::GetOnlyCurrentBodyMode, &R::GetOnlyCurrentBodyModeInfo},
      {&W::SetFutureGeometryMode, &R::GetFutureGeometryMode, &R::GetFutureGeometryModeInfo},
      {&W::SetAggregatedElementSelection, &R::GetAggregatedElementSelection,
       &R::GetAggregatedElementSelectionInfo},
      {&W::SetKeepLinkWithSelectedObject, &R::GetKeepLinkWithSelectedObject,
       &R::GetKeepLinkWithSelectedObjectInfo},
      {&W::SetConfirmLinkCreation, &R::GetConfirmLinkCreation, &R::GetConfirmLinkCreationInfo},
      {&W::SetHybridDesignMode, &R::GetHybridDesignMode, &R::GetHybridDesignModeInfo},
      {&W::SetCreateGeometricalSetMode, &R::GetCreateGeometricalSetMode, &R::GetCreateGeometricalSetModeInfo},
      {&W::SetCreateOrderedGeometricalSetMode, &R::GetCreateOrderedGeometricalSetMode,
       &R::GetCreateOrderedGeometricalSetModeInfo},
      {&W::SetNewPartPanelMode, &R::GetNewPartPanelMode, &R::GetNewPartPanelModeInfo},
      {&W::SetRestrictSelectionToPublications, &R::GetRestrictSelectionToPublications, nullptr},
  };
  auto reader = Instantiate<R>();
  auto writer = Instantiate<W>();
  ASSERT_FALSE(reader.IsNull());
  ASSERT_FALSE(writer.IsNull());
  // Keeps the latest information only. A notification of another class leaves it empty, which the
  // check after each write then reports.
  struct Heard : public KVOEventSubscriber {
    void On(KVOCallbackEvent, void*, KVONotification* n, KVOSubscriberData, KVOCallback) {
      auto* change = dynamic_cast<KVOSysSettingCtrlNotif*>(n);
      last = change ? change->GetSettingInfo() : KVOSettingInfo();
    }
    KVOSettingInfo last;
  };
  KVOClassHandle<Heard> heard(new Heard);
  heard->AddCallback(reader.get(), KVOSysSettingController::Param_Updated(), KVO_CALLBACK_METHOD(Heard::On));
  for (const Case& c : cases) {
    // Each setting turned over and back, so that both writes change it.
    for (int round = 0; round < 2; ++round) {
      unsigned char read = 9;
      ASSERT_EQ(S_OK, (reader.get()->*c.read)(read));
      // The opposite of what is stored. A setting that starts at 0 is written 1 in the first round
      // and 0 in the second, so it ends where it began.
      const unsigned char v = read ? 0 : 1;
      // Emptied before each write. Otherwise a write that sent no event could pass on the
      // information left from the round before.
      heard->last = KVOSettingInfo();
      ASSERT_EQ(S_OK, (writer.get()->*c.write)(v));
      ASSERT_EQ(S_OK, (reader.get()->*c.read)(read));
      EXPECT_EQ(v, read);
      EXPECT_FALSE(heard->last.IsEmpty());
      // Calling through a null member pointer is undefined, so the entry without an information
      // method stops here, after its write and its event have been checked.
      if (!c.info) continue;
      KVOSettingInfo info;
      ASSERT_EQ(S_OK, (reader.get()->*c.info)(info));
      EXPECT_TRUE(info == heard->last) << info.GetSettingName() << " / " << heard->last.GetSettingName();
      EXPECT_EQ('w', info.GetLock()) << "nothing locked here";
    }
  }
  // An int setting that takes values beyond 0 and 1, such as the 3 written here, so it is checked
  // outside the table. 9 differs from both expected answers.
  int mode = 9;
  EXPECT_EQ(S_OK, reader->GetSwitchUpdateMode(mode));
  EXPECT_EQ(0, mode);
  ASSERT_EQ(S_OK, writer->SetSwitchUpdateMode(3));
  EXPECT_EQ(S_OK, reader->GetSwitchUpdateMode(mode));
  EXPECT_EQ(3, mode);
  KVOSettingInfo info;
  ASSERT_EQ(S_OK, reader->GetSwitchUpdateModeInfo(info));
  // The last event heard is the one for the write of 3 just above, so its information has to match
  // that of the switch-update mode.
  EXPECT_TRUE(info == heard->last);
  heard->RemoveSubscriberCallbacks(reader.get());
}

// The infrastructure option takes 0, 1 or 2 through its writer; a read gives whatever is stored.
TEST_F(PartInfrastructureSettings, TheInfrastructureOptionKeepsItsRangeThroughItsWriter) {
  auto reader = Instantiate<KVOIDruPartInfrastructureSettingAtt>();
  auto writer = Instantiate<KVOIDruProPartInfrastructureSettingAtt>();
  ASSERT_FALSE(reader.IsNull());
  ASSERT_FALSE(writer.IsNull());
  int option = 9;
  ASSERT_EQ(S_OK, reader->GetInfrastructureOption(option));
  EXPECT_EQ(0, option);
  // The order matters: starting from 0, each write is a real change, and the last one leaves 0 for
  // the check after the refused values.
  for (int value : {2, 1, 0}) {
    ASSERT_EQ(S_OK, writer->SetInfrastructureOption(value));
    ASSERT_EQ(S_OK, reader->GetInfrastructureOption(option));
    EXPECT_EQ(value, option);
  }
  for (int bad : {3, -1}) EXPECT_EQ(E_INVALIDARG, writer->SetInfrastructureOption(bad));
  ASSERT_EQ(S_OK, reader->GetInfrastructureOption(option));
  EXPECT_EQ(0, option);
  // The limit belongs to SetInfrastructureOption. The general WriteSetting takes 3 for this
  // setting, although it refuses 2 for the on/off HybridDesignMode.
  ASSERT_EQ(S_OK, KVOZukPartInfrastructureSettingCtrl::Instance()->WriteSetting("InfrastructureOption", 3));
  ASSERT_EQ(S_OK, reader->GetInfrastructureOption(option));
  EXPECT_EQ(3, option);
  KVOSettingInfo info;
  ASSERT_EQ(S_OK, reader->GetInfrastructureOptionInfo(info));
  EXPECT_EQ("InfrastructureOption", info.GetSettingName());
  // The same object is filled a second time, so the new name has to replace the earlier one.
  ASSERT_EQ(S_OK, reader->GetUpdateModeInfo(info));
  EXPECT_EQ("UpdateMode", info.GetSettingName());
}

// A setting the administrator locked says so in its information, keeps his value and refuses writes.
TEST_F(PartInfrastructureSettings, ALockedSettingIsReadOnly) {
  const std::string resources = KVOTestTempDir() + "/locked-resources";
  std::filesystem::create_directories(resources + "/settings");
  // The stream is a temporary, destroyed at the end of this statement, so the file is flushed and
  // closed before the repository is asked for it. Each line has the form name=type:value, and the
  // lock is a second key with ".locked" after the setting's name.
  std::ofstream(resources + "/settings/" + KVOZukPartInfrastructureSettingCtrl::RepositoryName() +
                ".KVOSetting")
      << "HybridDesignMode=bool:true\nHybridDesignMode.locked=bool:true\n";
  KVOSetEnvOverride("KVO_RESOURCE_DIR", resources.c_str());
  // Runs when the test body ends, also after a failed ASSERT. That is before TearDown, so the
  // repository is reset with the usual resource directory back in place.
  KVOCallOnExit restore([] { KVORemoveEnvOverride("KVO_RESOURCE_DIR"); });
  // The repository is shared with the other tests. It is cleared after the override is set, so
  // that its values are taken afresh from the locked file.
  KVOSettingRepository::GetRepository(KVOZukPartInfrastructureSettingCtrl::RepositoryName())->Clear();
  auto reader = Instantiate<KVOIDruPartInfrastructureSettingAtt>();
  auto writer = Instantiate<KVOIDruProPartInfrastructureSettingAtt>();
  ASSERT_FALSE(reader.IsNull());
  ASSERT_FALSE(writer.IsNull());
  KVOSettingInfo info;
  ASSERT_EQ(S_OK, reader->GetHybridDesignModeInfo(info));
  EXPECT_EQ('r', info.GetLock());
  // A setting in the same repository without a lock line must still report 'w', which shows that
  // the lock holds for one setting and not for the whole file.
  ASSERT_EQ(S_OK, reader->GetCreateOrderedGeometricalSetModeInfo(info));
  EXPECT_EQ('w', info.GetLock());
  unsigned char hybrid = 9;
  // 0 is a valid value for this setting, so the refusal comes from the lock. The code is E_FAIL,
  // unlike the E_INVALIDARG given for bad values.
  EXPECT_EQ(E_FAIL, writer->SetHybridDesignMode(0));
  ASSERT_EQ(S_OK, reader->GetHybridDesignMode(hybrid));
  EXPECT_EQ(1, hybrid);
  EXPECT_EQ(S_OK, writer->SetCreateOrderedGeometricalSetMode(1));
}

// Commit takes 0 here and refuses 1. The file is then read as plain text, so the check does not
// rely on the repository's own reading.
TEST_F(PartInfrastructureSettings, ACommitKeepsTheValuesInTheRepositoryFile) {
  KVOZukPartInfrastructureSettingCtrl* ctrl = KVOZukPartInfrastructureSettingCtrl::Instance();
  ASSERT_EQ(S_OK, ctrl->WriteSetting("ConfirmLinkCreation", 1));
  EXPECT_EQ(E_INVALIDARG, ctrl->Commit(1));
  ASSERT_EQ(S_OK, ctrl->Commit(0));
  KVOSettingRepository* repository =
      KVOSettingRepository::GetRepository(KVOZukPartInfrastructureSettingCtrl::RepositoryName());
  std::ifstream file(repository->GetFilePath());
  // The extra parentheses around the first iterator keep the compiler from taking this line as the
  // declaration of a function.
  std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  EXPECT_NE(std::string::npos, text.find("ConfirmLinkCreation")) << text;
}

namespace {
// The same clean-up as the fixture above, but for the preferences controller's repository.
class PartInfrastructurePreferences : public ::testing::Test {
 protected:
  void TearDown() override { Forget(KVOZukPartInfrastructurePreferencesCtrl::RepositoryName()); }
};
}  // namespace

// The check buttons' modes: three-valued ones take 0 to 2 only; each publishes its own event after the
// common one, unless the write asks for silence.
TEST_F(PartInfrastructurePreferences, ModesKeepTheirRangeAndPublishTheirOwnEvent) {
  void* out = nullptr;
  ASSERT_EQ(S_OK, KVOInstantiateComponent("KVOZukPartInfrastructurePreferencesCtrl",
                                          IID_KVOIDruPartInfrastructurePreferencesAtt, &out));
  KVOHandle<KVOIDruPartInfrastructurePreferencesAtt> prefs(
      static_cast<KVOIDruPartInfrastructurePreferencesAtt*>(out));
  // Called through the handle, this gives up the reference that came with out; the handle's own
  // keeps the object alive.
  prefs->Release();  // the handle holds its own
  using P = KVOIDruPartInfrastructurePreferencesAtt;
  // The bool of the setter decides whether the change is published: true sends the events, false
  // stores the value quietly.
  struct Mode {
    HRESULT (P::*get)(int&);
    HRESULT (P::*set)(int, bool);
    const char* (P::*event)();
  };
  const Mode modes[] = {
      {&P::GetDatumMode, &P::SetDatumMode, &P::GetDatumModeChangeEventName},
      {&P::GetInsertMode, &P::SetInsertMode, &P::GetInsertModeChangeEventName},
      {&P::GetGridFilter, &P::SetGridFilter, &P::GetGridFilterChangeEventName},
      {&P::GetBranch, &P::SetBranch, &P::GetBranchChangeEventName},
      {&P::GetC1Branch, &P::SetC1Branch, &P::GetC1BranchChangeEventName},
  };
  // Stores each event name as a string, so the comparisons below go by the text and not by the
  // address of the name.
  struct Heard : public KVOEventSubscriber {
    void On(KVOCallbackEvent event, void*, KVONotification*, KVOSubscriberData, KVOCallback) {
      events.push_back(event);
    }
    std::vector<std::string> events;
  };
  KVOClassHandle<Heard> heard(new Heard);
  heard->AddCallback(prefs.get(), KVOSysSettingController::Param_Updated(), KVO_CALLBACK_METHOD(Heard::On));
  std::vector<std::string> own;
  for (const Mode& m : modes) {
    const char* event = (prefs.get()->*m.event)();
    ASSERT_NE(nullptr, event);
    // Compares with the names of the modes already visited, so two modes sharing one event name
    // would fail here.
    EXPECT_EQ(own.end(), std::find(own.begin(), own.end(), event)) << event << " is not its own";
    own.push_back(event);
    heard->AddCallback(prefs.get(), event, KVO_CALLBACK_METHOD(Heard::On));
    heard->events.clear();
    int value = 9;
    EXPECT_EQ(S_OK, (prefs.get()->*m.get)(value));
    EXPECT_EQ(0, value);
    EXPECT_EQ(S_OK, (prefs.get()->*m.set)(2, true));
    // The listener is on both events and the vector keeps their order: the common one has to come
    // first, then the mode's own, with nothing more.
    EXPECT_EQ((std::vector<std::string>{KVOSysSettingController::Param_Updated(), event}), heard->events);
    EXPECT_EQ(E_INVALIDARG, (prefs.get()->*m.set)(3, true));
    EXPECT_EQ(E_INVALIDARG, (prefs.get()->*m.set)(-1, true));
    heard->events.clear();
    // 1 differs from the stored 2, so this is a real change. The list stays empty because of the
    // false, and the read below shows that the value was stored all the same.
    EXPECT_EQ(S_OK, (prefs.get()->*m.set)(1, false));
    EXPECT_TRUE(heard->events.empty());
    EXPECT_EQ(S_OK, (prefs.get()->*m.get)(value));
    EXPECT_EQ(1, value);
  }
  unsigned char flag = 9;
  EXPECT_EQ(S_OK, prefs->GetAddGraph(flag));
  EXPECT_EQ(0, flag);
  EXPECT_EQ(S_OK, prefs->SetAddGraph(1, true));
  EXPECT_EQ(S_OK, prefs->SetSketchList(1, true));
  EXPECT_EQ(S_OK, prefs->GetAddGraph(flag));
  EXPECT_EQ(1, flag);
  EXPECT_EQ(S_OK, prefs->GetSketchList(flag));
  EXPECT_EQ(1, flag);
  // Compares the texts, since two different pointers could still hold the same name.
  EXPECT_STRNE(prefs->GetAddGraphChangeEventName(), prefs->GetSketchListChangeEventName());
  heard->RemoveSubscriberCallbacks(prefs.get());
}

// Uses no fixture, so it clears the manager's repository itself at the end. The checks that both
// settings start off depend on nothing having been left there.
TEST(KVOZukSettingsManager, SelectionSettingsPublishTheirOwnEventsAndStayOffUnlessSet) {
  KVOZukSettingsManager* m = KVOZukSettingsManager::GetZukSettings();
  ASSERT_EQ(m, KVOZukSettingsManager::GetZukSettings());
  EXPECT_FALSE(m->IsSelectNotDrawnGeo());
  EXPECT_FALSE(m->IsSelectFutureGeo());
  struct Heard : public KVOEventSubscriber {
    void On(KVOCallbackEvent event, void*, KVONotification*, KVOSubscriberData, KVOCallback) {
      events.push_back(event);
    }
    std::vector<std::string> events;
  };
  KVOClassHandle<Heard> heard(new Heard);
  heard->AddCallback(m, KVOZukSettingsManager::SelectNotDrawnGeo(), KVO_CALLBACK_METHOD(Heard::On));
  heard->AddCallback(m, KVOZukSettingsManager::SelectFutureGeo(), KVO_CALLBACK_METHOD(Heard::On));
  EXPECT_EQ(S_OK, m->SetSelectNotDrawnGeo(true, 1, true));
  EXPECT_EQ(S_OK, m->SetSelectFutureGeo(true, 1, false));  // quietly
  // The second argument may be 1 but not 2. The call asked for false, so the setting still being
  // on below shows that a refused write changes nothing.
  EXPECT_EQ(E_INVALIDARG, m->SetSelectFutureGeo(false, 2, true));
  EXPECT_TRUE(m->IsSelectNotDrawnGeo());
  EXPECT_TRUE(m->IsSelectFutureGeo());
  // Three calls, one event: the quiet write and the refused one must not appear.
  EXPECT_EQ((std::vector<std::string>{KVOZukSettingsManager::SelectNotDrawnGeo()}), heard->events);
  heard->RemoveSubscriberCallbacks(m);
  KVOSettingRepository::GetRepository(KVOZukSettingsManager::RepositoryName())->Clear();
}

// The selection and part-document settings are part-infrastructure settings: what the controller
// writes, they read, and they are there only while the controller can be made.
TEST_F(PartInfrastructureSettings, TheSelectionAndPartDocumentSettingsReadTheControllersSettings) {
  using S = KVOQXSelectSettings;
  using D = KVOQXPartDocumentSettings;
  // In each entry one of the two method pointers is set and the other is null, which tells whether
  // the selection or the part-document object does the reading.
  struct Case {
    const char* setting;
    int (S::*select)();
    int (D::*document)();
  };
  const Case cases[] = {
      {"KeepLinkWithSelectedObject", &S::GetSelectLink, nullptr},
      {"SynchroUpdateMode", &S::GetSynchroUpdateMode, nullptr},
      {"DeleteSketchMode", &S::GetDeleteSketchMode, nullptr},
      {"ImportsVisualizationMode", &S::GetImportsVisualizationMode, nullptr},
      {"ConfirmLinkCreation", &S::GetConfirmSelectLink, nullptr},
      {"UseRootContext", &S::GetUseRootContext, nullptr},
      {"RestrictSelectionToPublications", &S::GetSelectPublishLink, nullptr},
      {"ImportRefRefMode", &S::GetImportRefRefMode, nullptr},
      {"CreateAxisSystemMode", nullptr, &D::GetCreateAxisSystemMode},
      {"CreateGeometricalSet", nullptr, &D::GetCreateOpenBodyMode},
      {"CreateOrderedGeometricalSet", nullptr, &D::GetCreateOGSMode},
      {"CreateWorkingSupportMode", nullptr, &D::GetCreateWorkingSupportMode},
      {"NewPartPanel", nullptr, &D::GetNewPartPanelMode},
      {"UnderAxisSystemsNodeMode", nullptr, &D::GetUnderAxisSystemsNodeMode},
  };
  S* select = S::GetSelectSettings();
  D* document = D::GetPartDocumentSettings();
  // Both are used through plain pointers below, so the test stops here if either is missing.
  ASSERT_TRUE(select && document);
  KVOZukPartInfrastructureSettingCtrl* ctrl = KVOZukPartInfrastructureSettingCtrl::Instance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setting);
    // Picks the object by the pointer that is set; calling through the null one would be
    // undefined.
    auto read = [&] { return c.select ? (select->*c.select)() : (document->*c.document)(); };
    // Writing 1 and then 0 makes sure that a read giving a fixed answer fails at least once,
    // whatever the default is.
    for (int value : {1, 0}) {
      ASSERT_EQ(S_OK, ctrl->WriteSetting(c.setting, value));
      EXPECT_EQ(value, read());
    }
  }
  // This read returns an HRESULT and fills an unsigned int, so it can report a failure that the
  // plain int reads in the table have no separate way to show.
  unsigned int mode = 9;
  ASSERT_EQ(S_OK, ctrl->WriteSetting("WireframeCreationMode", 2));
  EXPECT_EQ(S_OK, document->GetWireframeCreationMode(mode));
  EXPECT_EQ(2u, mode) << "as stored: the caller judges it";
  KVOSettingRepository::GetRepository(KVOZukPartInfrastructureSettingCtrl::RepositoryName())
      ->WriteSetting("WireframeCreationMode", "text");
  mode = 9;
  EXPECT_EQ(E_FAIL, document->GetWireframeCreationMode(mode));
  EXPECT_EQ(9u, mode);
  // While the controller cannot be made, neither is there.
  KVOComponentCreator none = [] { return static_cast<KVOBaseUnknown*>(nullptr); };
  // Registered under the name that is already in use, this creator answers with null while it is
  // in place. SUCCEEDED accepts any success code, not S_OK alone.
  ASSERT_TRUE(SUCCEEDED(KVORegisterComponentClass(kCtrl, none)));
  // These two are EXPECTs on purpose of order: a failure must not skip the unregistering below, or
  // later tests would get empty handles from Instantiate.
  EXPECT_EQ(nullptr, S::GetSelectSettings());
  EXPECT_EQ(nullptr, D::GetPartDocumentSettings());
  // Taking the null creator off brings the earlier one back into use, as the next line shows by
  // getting the same selection object as before.
  ASSERT_EQ(S_OK, KVOUnregisterComponentClass(kCtrl, none));
  EXPECT_EQ(select, S::GetSelectSettings());
}

// Every controller made by name stores what was written through its own interfaces when asked to,
// through the interface common to all of them.
TEST(KVOISysSettingController, EachControllerStoresItsValuesInItsRepositoryFile) {
  // The repository is kept beside the controller's name because the clean-up and the look at the
  // file both need it.
  struct Case {
    const char* controller;
    const char* repository;
    const char* setting;
  };
  const Case cases[] = {
      {"KVOZukPartInfrastructureSettingCtrl", KVOZukPartInfrastructureSettingCtrl::RepositoryName(),
       "ConfirmLinkCreation"},
      {"KVOZukPartInfrastructurePreferencesCtrl", KVOZukPartInfrastructurePreferencesCtrl::RepositoryName(),
       "KeepLinkWithSelection"},
  };
  for (const Case& c : cases) {
    // Set up first in each pass, so it runs last, after the handle has gone, and also when an
    // ASSERT leaves the test early. The captured entry lives in the array outside the loop.
    KVOCallOnExit forget([&c] { Forget(c.repository); });
    void* out = nullptr;
    ASSERT_EQ(S_OK, KVOInstantiateComponent(c.controller, IID_KVOISysSettingController, &out))
        << c.controller;
    KVOISysSettingController_var store(static_cast<KVOISysSettingController*>(out));
    static_cast<KVOISysSettingController*>(out)->Release();  // the handle holds its own reference
    // Writing is done on the implementation class behind the interface, while the reads, the
    // commit and the reset go through the interface. The pointer is used only while store holds
    // the object.
    auto* controller = KVOImplAs<KVOSysSettingController>(store.get());
    ASSERT_NE(nullptr, controller) << c.controller;
    ASSERT_EQ(S_OK, controller->WriteSetting(c.setting, 1)) << c.controller;
    int value = 0;
    ASSERT_EQ(S_OK, store->ReadSetting(c.setting, value)) << c.controller;
    EXPECT_EQ(1, value) << c.controller;
    // Reading an unknown name gives E_FAIL, whereas the setting controller answers a write to an
    // unknown name with E_INVALIDARG.
    EXPECT_EQ(E_FAIL, store->ReadSetting("NoSuchSetting", value)) << c.controller;
    KVOSettingInfo info;
    ASSERT_EQ(S_OK, store->GetSettingInfo(c.setting, info)) << c.controller;
    EXPECT_EQ('w', info.GetLock()) << c.controller;
    EXPECT_EQ(E_INVALIDARG, store->Commit(1)) << c.controller;
    ASSERT_EQ(S_OK, store->Commit(0)) << c.controller;
    std::ifstream file(KVOSettingRepository::GetRepository(c.repository)->GetFilePath());
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The "=" ties the match to the end of the setting's own key, so a longer key such as the name
    // followed by ".locked" would not do.
    EXPECT_NE(std::string::npos, text.find(std::string(c.setting) + "=")) << c.controller << ": " << text;
    ASSERT_EQ(S_OK, store->ResetSettings()) << c.controller;
    ASSERT_EQ(S_OK, store->ReadSetting(c.setting, value)) << c.controller;
    // The variable held 1 before the reset, so 0 can only come from this read.
    EXPECT_EQ(0, value) << c.controller << " back to its default";
  }
}
