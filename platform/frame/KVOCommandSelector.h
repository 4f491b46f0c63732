#pragma once
// A command that hosts the frame's other commands and runs one of them at a time: the command it
// started, or whose activation it took (KVOCommand::RequestStatusChange), last. An exclusive command
// deactivates the one running before it; that one is activated again, at the next idle moment, when
// the exclusive one ends (it leaves its selector, EndCommand, or goes). A shared command runs on top
// without deactivating anything. The frame's default selector is held weakly: whoever made it keeps it
// alive. A selector that goes cancels (a KVOStateCancelNotification of type 1) the commands it still
// runs. When the command the default selector runs leaves it, KVOFRM_CURRENT_COMMAND_END goes out on
// the current layout (see KVOFrmEditor).
#include <vector>

#include "KVOBaseUnknown_WR.h"
#include "KVOCommand.h"

class KVOCommandSelector : public KVOCommand {
  KVO_DECLARE_CLASS
 public:
  explicit KVOCommandSelector(const KVOString& name = KVOString("KVOCommandSelector"),
                              KVOCommand* father = nullptr);
  ~KVOCommandSelector() override;

  // Null when none was set or it is gone.
  static KVOCommandSelector* GetDefaultCommandSelectorInstance();
  static void SetDefaultCommandSelectorInstance(KVOCommandSelector* selector);
  // The selector that hosts the command: the first up its father chain; null when none. The second
  // argument is kept for callers.
  static KVOCommandSelector* GetCommandSelectorInstance(KVOCommand* command, int = 0);

  // Hosts the command (becomes its father) and activates it now. E_INVALIDARG for null; S_FALSE when
  // it already runs it.
  HRESULT StartCommand(KVOCommand* command);
  // The command it runs, or null.
  KVOCommand* GetActivatedCommand() const;
  // Hands a notification (a pick, say) to the running command; 1 when some command took it.
  int SendToActiveCommand(KVONotification* notification);
  // The command ends: it is deactivated when still active and forgotten; its destruction is the caller's.
  // E_FAIL for a command the selector does not run.
  HRESULT EndCommand(KVOCommand* command);
  // Kept for the frame; 1 at first.
  void SetSelectorMode(int mode) { _selectorMode = mode; }
  int GetSelectorMode() const { return _selectorMode; }

 protected:
  bool HostActivation(KVOCommand* command, KVOCommand* from) override;
  void ChildLeft(KVOCommand* child) override;

 private:
  void Run(KVOCommand* command, KVOCommand* from);
  void Forget(KVOCommand* command);

  // The commands it runs, the running one last.
  // The command as well as its weak reference: a command that goes while it runs has lost its weak
  // reference when it leaves, and is known by its identity then.
  struct Running {
    KVOBaseUnknown_WR weak;
    KVOCommand* command;
  };
  std::vector<Running> _running;
  int _selectorMode = 1;
};
