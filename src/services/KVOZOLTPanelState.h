#pragma once
// A panel state of a panel command: the agents of the panel's OK, Cancel (also the window's close
// box), Apply and Preview, and the five transitions they drive. It adds itself to its command, which
// holds it and its transitions.
#include "KVOCustomizableState.h"
#include "KVOCustomizableTransition.h"
#include "KVOHandle.h"
#include "KVOInterface.h"

class KVODialogAgent;
class KVOZOLTPanelStateCmd;

class KVO_EXPORT KVOZOLTPanelState : public KVOCustomizableState {
  KVO_DECLARE_CLASS
 public:
  KVOZOLTPanelState(KVOZOLTPanelStateCmd* command, const KVOString& resourceId, KVODlgDialog* panel);
  ~KVOZOLTPanelState() override;

 private:
  KVODialogAgent* MakeAgent(const char* name, KVOEngineBehavior behavior, const char* kind,
                            const char* otherKind = nullptr);

  using Transition = KVOClassHandle<KVOCustomizableTransition>;
  Transition _okTransition, _applyTransition, _cancelTransition, _returnTransition, _previewTransition;
  KVODlgDialog* _panel;
  // Held by the state; their creation references go at the state's end.
  KVODialogAgent *_ok, *_cancel, *_apply, *_preview;
};
