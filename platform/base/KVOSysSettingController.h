#pragma once
// A setting controller: a named set of settings kept in a setting repository, each a boolean or an
// integer with a default. A setting never written reads as its default; a value stored in the repository
// that is not of the setting's type (a text, or a boolean other than 0 or 1) makes the read fail. Every
// write that changes a value publishes Param_Updated with a KVOSysSettingCtrlNotif naming the setting.
// Controllers are made by name (KVOInstantiateComponent), one per process, so that whoever subscribes
// on one instantiation still hears the changes after releasing it.
#include <vector>

#include "KVOISysSettingController.h"
#include "KVOSettingInfo.h"

class KVOSettingRepository;
class KVOSysSettingCtrlNotif;

class KVOSysSettingController : public KVOISysSettingController {
  KVO_DECLARE_CLASS
  KVO_OWN_INTERFACES(KVOSysSettingController, KVOBaseUnknown, KVOISysSettingController)
 public:
  struct Setting {
    const char* name;
    bool flag;  // a boolean; otherwise any integer
    int byDefault;
    // The setting's own change event, published after Param_Updated; none when null.
    const char* event = nullptr;
  };

  static const char* Param_Updated() { return "Param_Updated"; }

  const char* GetControllerName() const { return _name; }
  // S_OK with the value; E_FAIL for a name the controller does not hold or a value of another type.
  HRESULT ReadSetting(const char* name, int& value) override;
  HRESULT ReadFlag(const char* name, unsigned char& value);
  // S_OK with the information of a setting the controller holds, its lock included; E_FAIL, leaving info
  // alone, otherwise. A locked setting reads the administrator's value and refuses writes (E_FAIL).
  HRESULT GetSettingInfo(const char* name, KVOSettingInfo& info) const override;
  // Any setting by its name. E_INVALIDARG for a name the controller does not hold, or a boolean setting
  // given another value than 0 or 1.
  // Unpublished (publish false), the change is heard by nobody.
  HRESULT WriteSetting(const char* name, int value, bool publish = true);
  // Keeps the values written so far in the repository's file (mode 0, the only one).
  HRESULT Commit(int mode = 0) override;
  // Back to the defaults (the administrator's values), publishing each setting that changed.
  HRESULT ResetSettings() override;

 protected:
  KVOSysSettingController(const char* name, const char* repository, std::vector<Setting> settings);
  ~KVOSysSettingController() override = default;
  // The notification published for a changed setting; a controller may publish a class of its own.
  virtual KVOSysSettingCtrlNotif* MakeNotification(const Setting& setting) const;

 private:
  const Setting* Find(const char* name) const;
  KVOSettingRepository* Repository() const;
  void Publish(const Setting& setting);

  const char* _name;
  const char* _repository;
  std::vector<Setting> _settings;
};
