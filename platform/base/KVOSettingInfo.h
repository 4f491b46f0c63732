#pragma once
// Names one setting of one setting controller. A controller gives the information of each of its
// settings, and its change notification carries that of the setting that changed, so that a subscriber
// tells its own setting's change from the others'. The information read from a controller also tells
// whether the setting may be changed: its lock is 'w', or 'r' when the administrator locked it.
#include <string>

class KVOSettingInfo {
 public:
  KVOSettingInfo() = default;
  KVOSettingInfo(std::string controller, std::string setting)
      : _controller(std::move(controller)), _setting(std::move(setting)) {}

  const std::string& GetControllerName() const { return _controller; }
  const std::string& GetSettingName() const { return _setting; }
  // The information of no setting: what a failed read leaves.
  bool IsEmpty() const { return _setting.empty(); }
  // 0 when not read from a controller.
  char GetLock() const { return _lock; }
  void SetLock(char lock) { _lock = lock; }

  // The same setting, whatever the locks read.
  bool operator==(const KVOSettingInfo& other) const {
    return _controller == other._controller && _setting == other._setting;
  }

 private:
  std::string _controller;
  std::string _setting;
  char _lock = 0;
};
