#include "KVOZukPartInfrastructureSettingCtrl.h"

#include "KVOComponentRegistrar.h"
#include "KVODruPartInfrastructureNotification.h"

KVO_IMPLEMENT_CLASS(KVOZukPartInfrastructureSettingCtrl, Implementation, KVOSysSettingController)
KVO_BOA(KVOIDruPartInfrastructureSettingAtt, KVOZukPartInfrastructureSettingCtrl)
KVO_BOA(KVOIDruProPartInfrastructureSettingAtt, KVOZukPartInfrastructureSettingCtrl)

// The names are those the change notification carries.
KVOZukPartInfrastructureSettingCtrl::KVOZukPartInfrastructureSettingCtrl()
    : KVOSysSettingController("KVOZukPartInfrastructureSettingCtrl", RepositoryName(),
                              {
                                  {"OnlyCurrentSolidSetInGeometry", true, 0},
                                  {"OnlyCurrentOperatedSolidSetInGeometry", true, 0},
                                  {"DisplayGeometryAfterCurrent", true, 0},
                                  {"ParametersInGeometry", true, 0},
                                  {"ConstraintsInGeometry", true, 0},
                                  {"ExternalReferencesNodeInTree", true, 0},
                                  {"ConstraintsNodeInTree", true, 0},
                                  {"ParametersNodeInTree", true, 0},
                                  {"RelationsNodeInTree", true, 0},
                                  {"HybridDesignMode", true, 0},
                                  {"UpdateMode", false, 1},
                                  {"StopUpdateOnError", true, 1},
                                  {"UpdateFollowUpDisplay", true, 0},
                                  {"SynchronizeLinksBeforeUpdate", true, 0},
                                  {"UpdateLinkedExternalReferences", true, 0},
                                  {"ShowFeatureInputsInTree", true, 0},
                                  {"ExpandBodiesInTree", true, 1},
                              }) {}

namespace {
KVOBaseUnknown* Create() {
  return KVOZukPartInfrastructureSettingCtrl::Instance();
}
const KVOComponentRegistrar kRegistrar("KVOZukPartInfrastructureSettingCtrl", &Create);

// Made at load time, so that no test or session sees it appear.
const bool kMadeAtLoad = (KVOZukPartInfrastructureSettingCtrl::Instance(), true);
}  // namespace

KVOZukPartInfrastructureSettingCtrl* KVOZukPartInfrastructureSettingCtrl::Instance() {
  static KVOZukPartInfrastructureSettingCtrl* controller = [] {
    auto* c = new KVOZukPartInfrastructureSettingCtrl();
    c->AddRef();  // the process's own reference
    return c;
  }();
  return controller;
}

KVOSysSettingCtrlNotif* KVOZukPartInfrastructureSettingCtrl::MakeNotification(const Setting& setting) const {
  auto* n = new KVODruPartInfrastructureNotification(KVOSettingInfo(GetControllerName(), setting.name));
  n->AddChangedSetting(setting.name);
  return n;
}

HRESULT KVOZukPartInfrastructureSettingCtrl::GetOnlyCurrentSolidMode(unsigned char& v) {
  return ReadFlag("OnlyCurrentSolidSetInGeometry", v);
}
HRESULT KVOZukPartInfrastructureSettingCtrl::GetOnlyCurrentBodyMode(unsigned char& v) {
  return ReadFlag("OnlyCurrentOperatedSolidSetInGeometry", v);
}
HRESULT KVOZukPartInfrastructureSettingCtrl::GetFutureGeometryMode(unsigned char& v) {
  return ReadFlag("DisplayGeometryAfterCurrent", v);
}
HRESULT KVOZukPartInfrastructureSettingCtrl::GetParameterDisplayMode(unsigned char& v) {
  return ReadFlag("ParametersInGeometry", v);
}
HRESULT KVOZukPartInfrastructureSettingCtrl::GetConstraintsAndParametersUnderGeometry(unsigned char& v) {
  return ReadFlag("ConstraintsInGeometry", v);
}
HRESULT KVOZukPartInfrastructureSettingCtrl::GetExternalReferencesNodeInTree(unsigned char& v) {
  return ReadFlag("ExternalReferencesNodeInTree", v);
}
HRESULT KVOZukPartInfrastructureSettingCtrl::GetConstraintsNodeInTree(unsigned char& v) {
  return ReadFlag("ConstraintsNodeInTree", v);
}
HRESULT KVOZukPartInfrastructureSettingCtrl::GetParametersNodeInTree(unsigned char& v) {
  return ReadFlag("ParametersNodeInTree", v);
}
HRESULT KVOZukPartInfrastructureSettingCtrl::GetRelationsNodeInTree(unsigned char& v) {
  return ReadFlag("RelationsNodeInTree", v);
}
HRESULT KVOZukPartInfrastructureSettingCtrl::GetHybridDesignMode(unsigned char& v) {
  return ReadFlag("HybridDesignMode", v);
}
HRESULT KVOZukPartInfrastructureSettingCtrl::GetUpdateMode(int& v) {
  return ReadSetting("UpdateMode", v);
}
HRESULT KVOZukPartInfrastructureSettingCtrl::GetStopUpdateOnError(unsigned char& v) {
  return ReadFlag("StopUpdateOnError", v);
}
HRESULT KVOZukPartInfrastructureSettingCtrl::GetUpdateFollowUpDisplay(unsigned char& v) {
  return ReadFlag("UpdateFollowUpDisplay", v);
}
HRESULT KVOZukPartInfrastructureSettingCtrl::GetSynchronizeLinksBeforeUpdate(unsigned char& v) {
  return ReadFlag("SynchronizeLinksBeforeUpdate", v);
}
HRESULT KVOZukPartInfrastructureSettingCtrl::GetUpdateLinkedExternalReferences(unsigned char& v) {
  return ReadFlag("UpdateLinkedExternalReferences", v);
}

HRESULT KVOZukPartInfrastructureSettingCtrl::GetShowFeatureInputsInTree(unsigned char& v) {
  return ReadFlag("ShowFeatureInputsInTree", v);
}
HRESULT KVOZukPartInfrastructureSettingCtrl::GetExpandBodiesInTree(unsigned char& v) {
  return ReadFlag("ExpandBodiesInTree", v);
}
HRESULT KVOZukPartInfrastructureSettingCtrl::GetConstraintsNodeInTreeInfo(KVOSettingInfo& info) {
  return GetSettingInfo("ConstraintsNodeInTree", info);
}

HRESULT KVOZukPartInfrastructureSettingCtrl::SetOnlyCurrentSolidMode(unsigned char v) {
  return WriteSetting("OnlyCurrentSolidSetInGeometry", v ? 1 : 0);
}
HRESULT KVOZukPartInfrastructureSettingCtrl::SetOnlyCurrentBodyMode(unsigned char v) {
  return WriteSetting("OnlyCurrentOperatedSolidSetInGeometry", v ? 1 : 0);
}
HRESULT KVOZukPartInfrastructureSettingCtrl::SetFutureGeometryMode(unsigned char v) {
  return WriteSetting("DisplayGeometryAfterCurrent", v ? 1 : 0);
}
