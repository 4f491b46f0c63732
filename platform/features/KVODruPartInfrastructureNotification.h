#pragma once
// Published by the part-infrastructure setting controller: the setting that changed, by its information
// and by the names of the settings that changed.
#include "KVOListValKVOString.h"
#include "KVOSysSettingCtrlNotif.h"

class KVODruPartInfrastructureNotification : public KVOSysSettingCtrlNotif {
  KVO_DECLARE_CLASS
 public:
  explicit KVODruPartInfrastructureNotification(const KVOSettingInfo& info) : KVOSysSettingCtrlNotif(info) {}
  ~KVODruPartInfrastructureNotification() override = default;

  const KVOListValKVOString& GetListOfChangedSettings() const { return _names; }
  void AddChangedSetting(const KVOString& name) { _names.Append(name); }

 private:
  KVOListValKVOString _names;
};
