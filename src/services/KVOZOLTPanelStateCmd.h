#pragma once
// The base of the commands driven by a panel with OK, Cancel, Apply and Preview. Each panel state a
// derived command asks for gets the four button agents and their transitions; the derived command
// only overrides the actions. Apply and Preview loop on their state and Cancel ends the command. OK
// passes through "UpdateState": with mode 0, or once the edited feature has no update error, the
// command ends and its features are validated; otherwise it returns to the panel state OK left, so
// the user can correct the input.
#include "KVOZOLTStateCommand.h"

class KVODialogState;
class KVODlgDialog;

class KVO_EXPORT KVOZOLTPanelStateCmd : public KVOZOLTStateCommand {
  KVO_DECLARE_CLASS
 public:
  KVOZOLTPanelStateCmd(const KVOString& id, KVOEngineBehavior behavior, KVOCommandMode mode, int checkMode,
                       const KVOPathElement* workingPath = nullptr,
                       const KVOPathElement* activePath = nullptr);
  ~KVOZOLTPanelStateCmd() override;

  // A new panel state on the command's panel, held by the command; null without a panel.
  KVODialogState* AddPanelState(const KVOString& resourceId);
  // The same, made the initial state, entered through EnterFirstStateAction.
  KVODialogState* GetInitialPanelState(const KVOString& resourceId);
  KVODialogState* GetUpdateState() const { return _updateState; }
  // The panel state OK left, while the update check runs; null otherwise.
  KVODialogState* GetOKState() const { return _okState; }

  void BuildGraph() override;
  // Calls CancelAction when something outside the command cancels it, then desactivates it.
  KVOStatusChangeRC Cancel(KVOCommand* from, KVONotification* notification) override;
  KVOString GetResourceFilename(int level) const override;
  KVOString GetResourceClass(int level) const override;
  int IsOtherResourceFile(int level) const override;

  // Remembers the panel state being left for the update check.
  virtual bool OkAction(void* data);
  virtual bool ApplyAction(void* data);
  virtual bool CancelAction(void* data);
  // Validates the features of GiveMyFeatures.
  virtual bool UpdateOKAction(void* data);
  virtual bool UpdateKOAction(void* data);
  virtual bool PreviewAction(void* data);
  virtual bool EnterFirstStateAction(void* data);
  // False only for the panel state OK left (or no state), with the check on, while GiveMyFeature has an
  // update error.
  virtual bool UpdateOK(void* data);
  virtual KVODlgDialog* GetPanel() = 0;
  virtual int GetMode() { return _mode; }

 private:
  KVODialogState* MakePanelState(const KVOString& resourceId, bool initial);

  int _mode;
  KVODialogState* _updateState = nullptr;  // held by the command
  KVODialogState* _okState = nullptr;
};
