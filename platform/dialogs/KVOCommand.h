#pragma once
// A command of the application: commands, dialogs, agents and state commands all derive from it.
//
// Ownership: a command is made with new and starts with one reference, its creation reference.
// RequestDelayedDestruction gives that reference up at the next idle moment (never during the call
// that asks for it), so a command may ask for its own end from inside its own operations, even its
// constructor. A command owns its children (the commands whose father it is): when it goes they are
// detached and their delayed destruction is requested.
//
// Notifications travel up the father chain: SendNotification hands one to a command, whose matching
// callbacks (AddAnalyseNotificationCB) take it; when none does, AnalyseNotification decides, and by
// default passes it on to the father with the original sender.
//
// Status changes: the frame activates a command (ActivateNow) when it starts it or when the command
// asked for it (RequestStatusChange), deactivates it (DesactivateNow) when an exclusive command takes
// its place, and cancels it (Cancel) when it ends it from outside.
#include <vector>

#include "KVOCommandMode.h"
#include "KVOEventSubscriber.h"
#include "KVOString.h"

class KVOCommand;
class KVONotification;

using KVOCommandClientData = void*;
using KVOCommandMethod = void (KVOCommand::*)(KVOCommand* sender, KVONotification* notification,
                                              KVOCommandClientData data);
#define KVO_COMMAND_METHOD(Method) static_cast<KVOCommandMethod>(&Method)

class KVOCommand : public KVOEventSubscriber {
  KVO_DECLARE_CLASS
 public:
  explicit KVOCommand(KVOCommand* father = nullptr, const KVOString& name = KVOString(),
                      KVOCommandMode mode = KVOCommandModeUndefined);
  ~KVOCommand() override;
  KVOCommand(const KVOCommand&) = delete;
  KVOCommand& operator=(const KVOCommand&) = delete;

  const KVOString& GetName() const { return _name; }
  KVOCommandMode GetMode() const { return _mode; }

  // The father chain. The father is not held: it owns its children.
  KVOCommand* GetFather() const { return _father; }
  void SetFather(KVOCommand* father);
  int GetChildCount() const { return static_cast<int>(_children.size()); }
  // From 1; null outside.
  KVOCommand* GetChild(int index) const;
  // The first command below this one (depth first) with that name; null when none.
  KVOCommand* FindChild(const KVOString& name) const;

  // Status changes made by the frame; the default ones only follow the active flag.
  virtual KVOStatusChangeRC Activate(KVOCommand* from, KVONotification* notification);
  virtual KVOStatusChangeRC Desactivate(KVOCommand* from, KVONotification* notification);
  virtual KVOStatusChangeRC Cancel(KVOCommand* from, KVONotification* notification);
  // 1 from the frame's activation until its deactivation (whatever the overrides do).
  int IsActive() const { return _active ? 1 : 0; }

  // Message 1 asks that the target (this command when null) be activated at the next idle moment,
  // before the idle callbacks run. There its host, the first command up its father chain that hosts
  // commands (a selector), makes it the command it runs; without a host it is activated directly. A
  // request for a command that was activated since, that is active then, or whose destruction was
  // requested, does nothing.
  // E_INVALIDARG for any other message.
  static constexpr int ActivationRequest = 1;
  HRESULT RequestStatusChange(int message, KVOCommand* target = nullptr);
  // The pump's delivery of a request made when the command had been activated that many times.
  void DeliverActivation(KVOCommand* from, unsigned activations);
  unsigned GetActivationCount() const { return _activations; }
  // The frame's activation: PrepareActivation before the first one, then Activate with the flag up.
  KVOStatusChangeRC ActivateNow(KVOCommand* from, KVONotification* notification);
  KVOStatusChangeRC DesactivateNow(KVOCommand* from, KVONotification* notification);
  // The frame's cancellation from outside: Cancel with the flag down, then the command's end
  // (EndAfterCancel).
  KVOStatusChangeRC CancelNow(KVOCommand* from, KVONotification* notification);

  // Hands the notification to target (the father when target is null). 1 when some command took it.
  int SendNotification(KVOCommand* target, KVONotification* notification);
  // Called on the receiver; 1 when taken here or further up.
  int ReceiveNotification(KVOCommand* sender, KVONotification* notification);

  // A null sender or kind matches any; the kind is tested with IsAKindOf. Answers an identifier.
  unsigned long AddAnalyseNotificationCB(KVOCommand* sender, const char* kind, KVOCommandMethod method,
                                         KVOCommandClientData data = nullptr);
  // A notification given stands for its kind (a dialog's Get...Notification).
  unsigned long AddAnalyseNotificationCB(KVOCommand* sender, KVONotification* notification,
                                         KVOCommandMethod method, KVOCommandClientData data = nullptr);
  void RemoveAnalyseNotificationCB(unsigned long id);

  // Idempotent; see the ownership rule above. A running command asked to go is not cancelled first:
  // it asked for its end itself, so it goes at the next idle moment as it stands (only a selector that
  // goes cancels its commands).
  void RequestDelayedDestruction();
  int IsDestructionRequested() const { return _destructionRequested ? 1 : 0; }

 protected:
  // What to do with a notification no callback took; the default passes it to the father.
  virtual int AnalyseNotification(KVOCommand* sender, KVONotification* notification);
  void SetActiveFlag(bool active) { _active = active; }
  // A command that hosts others (a selector) takes the activation of one and answers true.
  virtual bool HostActivation(KVOCommand* command, KVOCommand* from);
  // Runs once, before the first activation by the frame.
  virtual void PrepareActivation() {}
  // After a cancellation from outside; the default asks for the command's delayed destruction.
  virtual void EndAfterCancel();
  // Told when a child leaves it, for another father or because it goes: only the child's identity
  // may be used then.
  virtual void ChildLeft(KVOCommand* child);

 private:
  struct Analyser {
    unsigned long id;
    KVOCommand* sender;
    std::string kind;
    KVOCommandMethod method;
    KVOCommandClientData data;
  };

  KVOString _name;
  KVOCommandMode _mode;
  KVOCommand* _father = nullptr;
  std::vector<KVOCommand*> _children;
  std::vector<Analyser> _analysers;
  unsigned long _nextAnalyser = 1;
  bool _active = false;
  bool _prepared = false;
  unsigned _activations = 0;
  bool _destructionRequested = false;
};
