#pragma once
// A command that hosts the frame's other commands: starting one makes it the active command, and an
// exclusive command ends the one it replaces. The frame's default selector is held weakly: whoever
// made it keeps it alive.
#include "KVOBaseUnknown_WR.h"
#include "KVOCommand.h"

class KVOCommandSelector : public KVOCommand {
  KVO_DECLARE_CLASS
 public:
  explicit KVOCommandSelector(KVOCommand* father = nullptr,
                              const KVOString& name = KVOString("KVOCommandSelector"));
  ~KVOCommandSelector() override;

  // Null when none was set or it is gone.
  static KVOCommandSelector* GetDefaultCommandSelectorInstance();
  static void SetDefaultCommandSelectorInstance(KVOCommandSelector* selector);

  // Hosts the command (becomes its father) and activates it. When the command is exclusive, the active
  // exclusive command is cancelled (with a KVOStateCancelNotification of type 1) and its
  // destruction requested first. E_INVALIDARG for null.
  HRESULT StartCommand(KVOCommand* command);
  // The active command, or null; it stays active until it ends (EndCommand) or is replaced.
  KVOCommand* GetActiveCommand() const;
  // Hands a notification (a pick, say) to the active command; 1 when some command took it.
  int SendToActiveCommand(KVONotification* notification);
  // Desactivates the command when it is the active one and forgets it; its destruction is the caller's.
  HRESULT EndCommand(KVOCommand* command);

 private:
  KVOBaseUnknown_WR _active;
};
