#pragma once
// An agent of a state command: it waits, in the states it belongs to, for the notifications it accepts;
// taking one sets its output (it is "valued") until its state is entered again.
#include <string>
#include <vector>

#include "KVOBaseUnknown_WR.h"
#include "KVOCommand.h"
#include "KVOHandle.h"

class KVOFrmEditor;

class KVODialogAgent : public KVOCommand {
  KVO_DECLARE_CLASS
 public:
  explicit KVODialogAgent(const KVOString& name, KVOEngineBehavior behavior = 0,
                          KVOCommandMode mode = KVOCommandModeShared);
  ~KVODialogAgent() override;

  void SetBehavior(KVOEngineBehavior behavior) { _behavior = behavior; }
  KVOEngineBehavior GetBehavior() const { return _behavior; }

  // Accepts notifications of the kind (IsAKindOf) from the sender; a null sender means any. A
  // notification given stands for its kind (a dialog's Get...Notification).
  void AcceptOnNotify(KVOCommand* sender, const char* kind);
  void AcceptOnNotify(KVOCommand* sender, KVONotification* notification);
  void IgnoreOnNotify(KVOCommand* sender, const char* kind);
  int IsAccepted(KVOCommand* sender, KVONotification* notification) const;

  // The editor that was current when the agent was made, while it lives; null otherwise.
  KVOFrmEditor* GetEditor() const;

  int IsOutputSet() const { return _valued ? 1 : 0; }
  // The notification that set the output, held; null when not valued. (A state command answers the
  // last notification its agents took.)
  KVONotification* GetLastNotification() const;
  // Forgets the output (done when the agent's state is entered).
  virtual void InitializeAcquisition();

  // Offered by the state command: 1 when the agent takes the notification and is now valued. A
  // notification the valuation refuses leaves the output as it was.
  int TakeNotification(KVOCommand* sender, KVONotification* notification);

 protected:
  // Sets or clears the output, with the notification to answer.
  void SetOutput(bool valued, KVONotification* notification);
  // Whether a notification the agent may accept gives it a value; the default always does.
  virtual int Valuate(KVOCommand* sender, KVONotification* notification);
  // Accepted whatever the declared kinds (the path agents take selections this way).
  virtual int AcceptsImplicitly(KVOCommand* sender, KVONotification* notification) const;

 private:
  struct Acceptance {
    KVOCommand* sender;
    std::string kind;
  };
  KVOEngineBehavior _behavior;
  std::vector<Acceptance> _accepted;
  bool _valued = false;
  KVOBaseUnknown_var _last;
  KVOBaseUnknown_WR _editor;
};
