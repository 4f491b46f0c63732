// The part-infrastructure setting controller: reached by name, one per process, each read answering
// its own setting, and a change event naming what changed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KVODruPartInfrastructureNotification.h"
#include "KVOEventSubscriber.h"
#include "KVOIDruPartInfrastructureSettingAtt.h"
#include "KVOIDruProPartInfrastructureSettingAtt.h"
#include "KVOInstantiateComponent.h"
#include "KVOSettingRepository.h"
#include "KVOSysSettingCtrlNotif.h"
#include "KVOTreeRepository.h"
#include "KVOVrenkTreeSettingCtrl.h"
#include "KVOZukPartInfrastructurePreferencesCtrl.h"
#include "KVOZukPartInfrastructureSettingCtrl.h"

namespace {
const char* const kCtrl = "KVOZukPartInfrastructureSettingCtrl";

template <class I>
KVOHandle<I> Instantiate() {
  void* out = nullptr;
  if (FAILED(KVOInstantiateComponent(kCtrl, I::ClassId(), &out)) || !out) return KVOHandle<I>();
  I* itf = static_cast<I*>(out);
  KVOHandle<I> handle(itf);
  itf->Release();  // the handle holds its own reference
  return handle;
}

class SettingsListener : public KVOEventSubscriber {
 public:
  void OnChange(KVOCallbackEvent, void*, KVONotification* n, KVOSubscriberData, KVOCallback) {
    auto* change = dynamic_cast<KVODruPartInfrastructureNotification*>(n);
    if (!change) {
      log += "?;";
      return;
    }
    const KVOListValKVOString& names = change->GetListOfChangedSettings();
    for (int i = 1; i <= names.Size(); ++i) log += std::string(names[i].CastToCharPtr()) + ";";
  }
  std::string log;
};

class PartInfrastructureSettings : public ::testing::Test {
 protected:
  void TearDown() override {
    KVOSettingRepository::GetRepository(KVOZukPartInfrastructureSettingCtrl::RepositoryName())->Clear();
  }
};
}  // namespace

TEST_F(PartInfrastructureSettings, OneControllerWhoseEventOutlivesTheInstantiation) {
  SettingsListener listener;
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
  EXPECT_EQ("OnlyCurrentOperatedSolidSetInGeometry;DisplayGeometryAfterCurrent;", listener.log);

  auto reader = Instantiate<KVOIDruPartInfrastructureSettingAtt>();
  unsigned char value = 7;
  EXPECT_EQ(S_OK, reader->GetOnlyCurrentBodyMode(value));
  EXPECT_EQ(1, value);
  listener.RemoveCallbacksOn(reader.get(), event);
}

TEST_F(PartInfrastructureSettings, EachReadAnswersItsOwnSetting) {
  using Read = HRESULT (KVOIDruPartInfrastructureSettingAtt::*)(unsigned char&);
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
  };
  auto reader = Instantiate<I>();
  ASSERT_FALSE(reader.IsNull());
  KVOZukPartInfrastructureSettingCtrl* ctrl = KVOZukPartInfrastructureSettingCtrl::Instance();
  std::vector<unsigned char> initial;
  for (const Case& c : cases) {
    unsigned char value = 9;
    ASSERT_EQ(S_OK, (reader.get()->*c.read)(value)) << c.name;
    ASSERT_TRUE(value == 0 || value == 1) << c.name;
    initial.push_back(value);
  }
  size_t i = 0;
  for (const Case& changed : cases) {
    SCOPED_TRACE(changed.name);
    ASSERT_EQ(S_OK, ctrl->WriteSetting(changed.name, initial[i] ? 0 : 1));
    // Only this read sees the change.
    size_t j = 0;
    for (const Case& other : cases) {
      unsigned char value = 9;
      ASSERT_EQ(S_OK, (reader.get()->*other.read)(value));
      EXPECT_EQ(i == j ? !initial[j] : initial[j], value) << other.name;
      ++j;
    }
    ASSERT_EQ(S_OK, ctrl->WriteSetting(changed.name, initial[i]));
    ++i;
  }
  int mode = -1;
  EXPECT_EQ(S_OK, reader->GetUpdateMode(mode));
  EXPECT_EQ(1, mode);  // automatic unless set
  EXPECT_EQ(S_OK, ctrl->WriteSetting("UpdateMode", 0));
  EXPECT_EQ(S_OK, reader->GetUpdateMode(mode));
  EXPECT_EQ(0, mode);
}

TEST_F(PartInfrastructureSettings, BadValuesAreRefusedOrFailTheRead) {
  KVOZukPartInfrastructureSettingCtrl* ctrl = KVOZukPartInfrastructureSettingCtrl::Instance();
  EXPECT_EQ(E_INVALIDARG, ctrl->WriteSetting("NoSuchSetting", 1));
  EXPECT_EQ(E_INVALIDARG, ctrl->WriteSetting(nullptr, 1));
  EXPECT_EQ(E_INVALIDARG, ctrl->WriteSetting("HybridDesignMode", 2));

  // A value of the wrong kind in the repository (a hand-edited file) fails the read, value untouched.
  KVOSettingRepository* repository =
      KVOSettingRepository::GetRepository(KVOZukPartInfrastructureSettingCtrl::RepositoryName());
  ASSERT_EQ(S_OK, repository->WriteSetting("HybridDesignMode", "yes"));
  ASSERT_EQ(S_OK, repository->WriteSetting("ConstraintsNodeInTree", 2));
  ASSERT_EQ(S_OK, repository->WriteSetting("ParametersNodeInTree", 1));
  unsigned char value = 7;
  EXPECT_EQ(E_FAIL, ctrl->GetHybridDesignMode(value));
  EXPECT_EQ(E_FAIL, ctrl->GetConstraintsNodeInTree(value));
  EXPECT_EQ(7, value);
  EXPECT_EQ(S_OK, ctrl->GetParametersNodeInTree(value));
  EXPECT_EQ(1, value);

  SettingsListener listener;
  listener.AddCallback(ctrl, KVOZukPartInfrastructureSettingCtrl::ChangeEvent(),
                       KVO_CALLBACK_METHOD(SettingsListener::OnChange));
  EXPECT_EQ(S_OK, ctrl->ResetSettings());
  EXPECT_EQ("ConstraintsNodeInTree;ParametersNodeInTree;HybridDesignMode;", listener.log);
  EXPECT_EQ(S_OK, ctrl->GetHybridDesignMode(value));
  EXPECT_EQ(0, value);
}

TEST_F(PartInfrastructureSettings, TheChangeCarriesTheInformationOfTheSettingThatChanged) {
  auto reader = Instantiate<KVOIDruPartInfrastructureSettingAtt>();
  ASSERT_FALSE(reader.IsNull());
  KVOSettingInfo constraints;
  ASSERT_EQ(S_OK, reader->GetConstraintsNodeInTreeInfo(constraints));
  EXPECT_FALSE(constraints.IsEmpty());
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
  ASSERT_EQ(S_OK, ctrl->WriteSetting("ParametersNodeInTree", 1));
  ASSERT_EQ(S_OK, ctrl->WriteSetting("ConstraintsNodeInTree", 1));
  ASSERT_EQ(2u, heard->infos.size());
  EXPECT_FALSE(heard->infos[0] == constraints);
  EXPECT_TRUE(heard->infos[1] == constraints);
  heard->RemoveSubscriberCallbacks(reader.get());
}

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

TEST_F(PartInfrastructureSettings, ThePreferencesAreOneControllerWhoseReadsCanFail) {
  const char* name = "KVOZukPartInfrastructurePreferencesCtrl";
  void* out = nullptr;
  ASSERT_EQ(S_OK, KVOInstantiateComponent(name, IID_KVOIDruPartInfrastructurePreferencesAtt, &out));
  KVOIDruPartInfrastructurePreferencesAtt_var first(
      static_cast<KVOIDruPartInfrastructurePreferencesAtt*>(out));
  static_cast<KVOIDruPartInfrastructurePreferencesAtt*>(out)->Release();
  ASSERT_EQ(S_OK, KVOInstantiateComponent(name, IID_KVOIDruPartInfrastructurePreferencesAtt, &out));
  KVOIDruPartInfrastructurePreferencesAtt_var second(
      static_cast<KVOIDruPartInfrastructurePreferencesAtt*>(out));
  static_cast<KVOIDruPartInfrastructurePreferencesAtt*>(out)->Release();
  EXPECT_EQ(first.get(), second.get());

  using Read = HRESULT (KVOIDruPartInfrastructurePreferencesAtt::*)(unsigned char&);
  using Write = HRESULT (KVOIDruPartInfrastructurePreferencesAtt::*)(unsigned char);
  using I = KVOIDruPartInfrastructurePreferencesAtt;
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
    value = 7;
    EXPECT_EQ(E_FAIL, (first.get()->*c.read)(value)) << c.name;
    EXPECT_EQ(7, value) << c.name;
  }
  repository->Clear();
}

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
  EXPECT_EQ(E_NOINTERFACE, GetKVOVrenkTreeSettingCtrl(IID_KVOIDruPartInfrastructureSettingAtt, &out));
  EXPECT_EQ(nullptr, out);
  EXPECT_EQ(E_INVALIDARG, GetKVOVrenkTreeSettingCtrl(IID_KVOIVrenkTreeSettingAtt, nullptr));
  KVOSettingRepository::GetRepository("TreeSettings")->Clear();
}

TEST_F(PartInfrastructureSettings, TheFramesGeneralRepositoryIsNullUntilSet) {
  EXPECT_EQ(nullptr, KVOFrmGenSettings);
  KVOSettingRepository* tree = KVOTreeRepository::GetTreeRepository();
  ASSERT_NE(nullptr, tree);
  KVOFrmGenSettings = tree;
  ASSERT_EQ(S_OK, KVOFrmGenSettings->WriteSetting("StructState", 4));
  int state = 1;
  EXPECT_EQ(S_OK, KVOTreeRepository::GetTreeRepository()->ReadSetting("StructState", state));
  EXPECT_EQ(4, state);
  KVOUnicodeString orientation("V");
  EXPECT_EQ(E_FAIL, KVOFrmGenSettings->ReadSetting("Orientation", orientation));
  EXPECT_EQ("V", orientation.str());
  tree->Clear();
  KVOFrmGenSettings = nullptr;
}
