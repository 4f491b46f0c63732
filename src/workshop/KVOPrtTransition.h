#pragma once
// The part workshop's transition, on late type "PrtWks_trans": going to the product workbench makes the
// product above the UI-active object UI-active; coming from it with one product or part selected makes a
// part UI-active, the selected one or a new one under the product, whose part number the user is asked
// for when the product structure identifies products by it. Every other change is the frame's.
#include "KVOExtIWorkbenchTransition.h"
#include "KVOInterface.h"

class KVO_EXPORT KVOPrtTransition : public KVOExtIWorkbenchTransition {
  KVO_DECLARE_CLASS
 public:
  KVOPrtTransition();
  ~KVOPrtTransition() override;

  // 1 when the change was handled here (the activation follows at the next idle moment), else the base
  // transition's answer.
  int DoTransition(const KVOString& from, const KVOString& fromData, const KVOString& to,
                   const KVOString& toData) override;

  const KVOString& GetTransitionName() const { return _transitionName; }

 private:
  KVOString _transitionName;
};
