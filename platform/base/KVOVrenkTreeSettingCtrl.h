#pragma once
// The tree setting controller of the frame, one per process, its values in the setting repository
// "TreeSettings". Reached through GetKVOVrenkTreeSettingCtrl.
#include "KVOIVrenkTreeSettingAtt.h"
#include "KVOSysSettingController.h"

class KVOVrenkTreeSettingCtrl : public KVOSysSettingController, public KVOIVrenkTreeSettingAtt {
  KVO_DECLARE_CLASS
  KVO_OWN_INTERFACES(KVOVrenkTreeSettingCtrl, KVOSysSettingController, KVOIVrenkTreeSettingAtt)
 public:
  // The process's controller, without a reference for the caller.
  static KVOVrenkTreeSettingCtrl* Instance();

  const char* GetChangeEventName() override { return Param_Updated(); }
  HRESULT GetAutoExpand(unsigned char& value) override { return ReadFlag("AutoExpand", value); }
  HRESULT SetAutoExpand(unsigned char value) override { return WriteSetting("AutoExpand", value ? 1 : 0); }

 private:
  KVOVrenkTreeSettingCtrl();
};

// S_OK with one reference on the controller's interface iid in *out; E_NOINTERFACE (null) otherwise.
HRESULT GetKVOVrenkTreeSettingCtrl(const IID& iid, void** out);
