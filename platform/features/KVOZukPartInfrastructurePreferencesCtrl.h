#pragma once
// The part-infrastructure preference controller, made by name ("KVOZukPartInfrastructurePreferencesCtrl"),
// one per process, its values in the setting repository "PartInfrastructurePreferences"; every
// preference is off unless set.
#include "KVOIDruPartInfrastructurePreferencesAtt.h"
#include "KVOSysSettingController.h"

class KVOZukPartInfrastructurePreferencesCtrl : public KVOSysSettingController,
                                                public KVOIDruPartInfrastructurePreferencesAtt {
  KVO_DECLARE_CLASS
  KVO_OWN_INTERFACES(KVOZukPartInfrastructurePreferencesCtrl, KVOSysSettingController,
                     KVOIDruPartInfrastructurePreferencesAtt)
 public:
  // The process's controller, without a reference for the caller.
  static KVOZukPartInfrastructurePreferencesCtrl* Instance();
  static const char* RepositoryName() { return "PartInfrastructurePreferences"; }

  const char* GetChangeEventName() override { return Param_Updated(); }
  HRESULT GetEditInAssemblyContext(unsigned char& v) override { return ReadFlag("EditInAssemblyContext", v); }
  HRESULT SetEditInAssemblyContext(unsigned char v) override {
    return WriteSetting("EditInAssemblyContext", v ? 1 : 0);
  }
  HRESULT GetKeepLinkWithSelection(unsigned char& v) override { return ReadFlag("KeepLinkWithSelection", v); }
  HRESULT SetKeepLinkWithSelection(unsigned char v) override {
    return WriteSetting("KeepLinkWithSelection", v ? 1 : 0);
  }
  HRESULT GetContextualCommandPaths(unsigned char& v) override {
    return ReadFlag("ContextualCommandPaths", v);
  }
  HRESULT SetContextualCommandPaths(unsigned char v) override {
    return WriteSetting("ContextualCommandPaths", v ? 1 : 0);
  }

 private:
  KVOZukPartInfrastructurePreferencesCtrl();
};
