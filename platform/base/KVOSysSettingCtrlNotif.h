#pragma once
// What a setting controller publishes on its change event (KVOSysSettingController::Param_Updated): the
// information of the setting whose value changed.
#include "KVONotification.h"
#include "KVOSettingInfo.h"

class KVOSysSettingCtrlNotif : public KVONotification {
  KVO_DECLARE_CLASS
 public:
  explicit KVOSysSettingCtrlNotif(const KVOSettingInfo& info) : _info(info) {}
  ~KVOSysSettingCtrlNotif() override = default;

  const KVOSettingInfo& GetSettingInfo() const { return _info; }

 private:
  KVOSettingInfo _info;
};
