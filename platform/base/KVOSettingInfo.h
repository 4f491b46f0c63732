#pragma once
// Names one setting of one setting controller. A controller gives the information of each of its
// settings, and its change notification carries that of the setting that changed, so that a subscriber
// tells its own setting's change from the others'.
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

  bool operator==(const KVOSettingInfo& other) const = default;

 private:
  std::string _controller;
  std::string _setting;
};
