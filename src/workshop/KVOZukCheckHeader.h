#pragma once
// A check button bound to one user setting by its type (0 to 14): a part-infrastructure setting or
// preference, or a selection setting of the modeler's settings manager. It shows the setting's value,
// follows the setting's change notifications, and writes the setting when the user presses it; some
// types also open or close an object of a sibling library. The check state is 0 unchecked, 1 checked by
// a double click, 2 by a single click. The two branch headers (types 12 and 14) exclude each other
// while both their levels are on, and register with the header manager, which makes them unavailable
// during B-Rep edition.
#include "KVOBaseUnknown_WR.h"
#include "KVOCheckHeader.h"
#include "KVOInterface.h"
#include "KVOZOLTHeaderRegistration.h"

class KVOZukSettingsManager;

class KVO_EXPORT KVOZukCheckHeader : public KVOCheckHeader {
  KVO_DECLARE_CLASS
 public:
  KVOZukCheckHeader(const KVOString& name, int type);
  ~KVOZukCheckHeader() override;

  // A copy that follows the same setting; it is never registered with a header manager.
  KVOCommandHeader* Clone() override;
  int GetType() const { return _type; }
  KVOString GetResourceFile(int level) override;
  // Toggles the setting; never starts a command.
  KVOCommand* StartCommand() override;
  KVOString GetFW() override;
  void SetChecked() override;
  void SetUnChecked() override;
  // Unavailable during B-Rep edition, available otherwise.
  void Update();

 protected:
  explicit KVOZukCheckHeader(const KVOCommandHeader* original);

 private:
  void Init();
  int IsSettingOn();
  void SetSettingOn(int state);
  void AddStatusCallback();
  void OnSettingsChange(KVOCallbackEvent, void*, KVONotification*, KVOSubscriberData, KVOCallback);

  KVOZukSettingsManager* _settings;
  KVOCallback _callbackId = 0;
  // What the callback was added on: another instantiation of a controller may be another object.
  KVOBaseUnknown_var _publisher;
  int _type = 0;
  unsigned char _writing = 0;
  KVOBaseUnknown_WR _addGraphRef;
  // The state the working-support filter is handed the address of; it outlives the write.
  int _filterState = 0;
  KVOZOLTHeaderRegistration _registration;
};
