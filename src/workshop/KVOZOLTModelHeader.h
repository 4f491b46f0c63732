#pragma once
// A header whose availability follows the state of the part being edited: the header manager of the
// editor current at its construction hands it the current-tool state record at idle time, and its
// type picks the rule that turns the record into available or not. Types 11 to 19 read the father's
// flags, every other type the tool's; a type no rule names is always available. While "ZOLTIcon" has a
// value, model headers are never made unavailable.
#include "KVOCommandHeader.h"
#include "KVOInterface.h"
#include "KVOZOLTHeaderRegistration.h"

class KVOZOLTModifyModel;

class KVO_EXPORT KVOZOLTModelHeader : public KVOCommandHeader {
  KVO_DECLARE_CLASS
 public:
  // Made available (state 1), and registered with the current editor's manager.
  KVOZOLTModelHeader(const KVOString& name, const KVOString& library, const KVOString& className,
                     void* argument, int type);
  ~KVOZOLTModelHeader() override;

  // Registers again, with the manager of the editor current now.
  void Init();
  void Update(const KVOZOLTModifyModel& state);
  int GetType() const { return _type; }
  // 1 when the type's rule makes a header available for the state.
  static int RuleAnswer(int type, const KVOZOLTModifyModel& state);

  KVOString GetResourceFile(int level) override;
  KVOString GetFW() override;

 private:
  const int _type;
  KVOZOLTHeaderRegistration _registration;
};
