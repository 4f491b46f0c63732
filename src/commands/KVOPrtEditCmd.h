#pragma once
// Edits one feature through another state command, its father: it waits in "ModifState" until the
// father has produced its output and then ends; a father that was cancelled takes it to its cancel
// state, and a cancellation from outside undoes what was done meanwhile.
#include "KVOISpecObject.h"
#include "KVOInterface.h"
#include "KVOStateCommand.h"

class KVO_EXPORT KVOPrtEditCmd : public KVOStateCommand {
  KVO_DECLARE_CLASS
 public:
  // The father is not owned; the editor's current, highlighted and preselected sets are emptied.
  KVOPrtEditCmd(const KVOISpecObject_var& feature, KVOStateCommand* father);
  ~KVOPrtEditCmd() override;

  // Does nothing: the father does the work.
  KVOStatusChangeRC Activate(KVOCommand* from, KVONotification* notification) override;
  // 1 without a notification; a cancellation from outside (type 1) undoes the command's work at its end.
  KVOStatusChangeRC Cancel(KVOCommand* from, KVONotification* notification) override;
  void BuildGraph() override;

  const KVOISpecObject_var& GetFeature() const { return _feature; }

 protected:
  // Whether the father ended cancelled.
  bool CondCancel(void* data);

 private:
  KVOISpecObject_var _feature;
  KVOStateCommand* _father;
};
