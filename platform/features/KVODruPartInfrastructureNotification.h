#pragma once
// Published by the part-infrastructure setting controller: the names of the settings that changed.
#include "KVOListValKVOString.h"
#include "KVONotification.h"

class KVODruPartInfrastructureNotification : public KVONotification {
  KVO_DECLARE_CLASS
 public:
  explicit KVODruPartInfrastructureNotification(const KVOListValKVOString& names = KVOListValKVOString())
      : _names(names) {}
  ~KVODruPartInfrastructureNotification() override = default;

  const KVOListValKVOString& GetListOfChangedSettings() const { return _names; }
  void AddChangedSetting(const KVOString& name) { _names.Append(name); }

 private:
  KVOListValKVOString _names;
};
