#pragma once
// A transition of a state command: from a state to another (null target: the end of the command)
// when its condition holds (no condition: always), running its action on the way.
#include <memory>

#include "KVOBaseUnknown.h"
#include "KVOStateAction.h"
#include "KVOStateCondition.h"

class KVODialogState;

class KVOCustomizableTransition : public virtual KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  // Takes ownership of condition and action; starts with one creation reference.
  KVOCustomizableTransition(KVODialogState* source, KVODialogState* target, KVOStateCondition* condition,
                            KVOStateAction* action);
  ~KVOCustomizableTransition() override;
  KVOCustomizableTransition(const KVOCustomizableTransition&) = delete;
  KVOCustomizableTransition& operator=(const KVOCustomizableTransition&) = delete;

  // Not held: the command holds its states.
  KVODialogState* GetSource() const { return _source; }
  KVODialogState* GetTarget() const { return _target; }

  void SetCondition(KVOStateCondition* condition) { _condition.reset(condition); }
  void SetAction(KVOStateAction* action) { _action.reset(action); }
  const KVOStateCondition* GetCondition() const { return _condition.get(); }
  const KVOStateAction* GetAction() const { return _action.get(); }

 private:
  KVODialogState* _source;
  KVODialogState* _target;
  std::unique_ptr<KVOStateCondition> _condition;
  std::unique_ptr<KVOStateAction> _action;
};
