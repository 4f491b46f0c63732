#pragma once
// A dialog state built on a resource identifier, that may show a panel while it is current.
#include "KVODialogState.h"

class KVODlgDialog;

class KVOCustomizableState : public KVODialogState {
  KVO_DECLARE_CLASS
 public:
  KVOCustomizableState(KVOStateCommand* command, const KVOString& resourceId);
  ~KVOCustomizableState() override;

  const KVOString& GetResourceID() const { return GetName(); }
  // Not held: the command owns its panels. Shown while the state is current.
  void SetPanel(KVODlgDialog* panel) { _panel = panel; }
  KVODlgDialog* GetPanel() const { return _panel; }

 private:
  KVODlgDialog* _panel = nullptr;
};
