#pragma once
// The user's update command. Made by name from a command header (the header's argument says what it
// updates and when) or on one feature by other commands. It runs the update driver inside one undo
// step, commits the automatic save and reports the errors. With "PartUpdate" it may first hand over
// to the synchronisation of the part's external links and update at its next activation.
#include "KVOCommand.h"
#include "KVOHandle.h"
#include "KVOISpecObject.h"
#include "KVOInterface.h"
#include "KVOString.h"

class KVOUpdateUI;

class KVO_EXPORT KVOPrtUpdateCom : public KVOCommand {
  KVO_DECLARE_CLASS
 public:
  // "PartUpdate" and "PartUpdateKeepReport" update at the first activation; the others at once.
  explicit KVOPrtUpdateCom(KVOString* argument);
  // Updates the feature, or with a null feature and automatic 1 the UI-active object when the update
  // mode is automatic; automatic 0 updates the feature alone. Mode KVOCommandModeShared updates at once.
  KVOPrtUpdateCom(const KVOISpecObject_var& feature, int automatic, int notice, int unused,
                  KVOCommandMode mode);
  ~KVOPrtUpdateCom() override;

  KVOStatusChangeRC Activate(KVOCommand* from, KVONotification* notification) override;

 private:
  // Finds the father, makes the driver; false when it cannot be made.
  bool Prepare();
  void UpdateCom();
  void Run();

  int _notice = 0;
  KVOClassHandle<KVOUpdateUI> _driver;
  int _firstActivation = 1;
  KVOString _argument;
};

extern "C" KVO_EXPORT KVOCommand* fctCreateKVOPrtUpdateCom(KVOString* argument);
