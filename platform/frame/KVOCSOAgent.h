#pragma once
// The agent of a command that drives acquisitions from the current selection set: it offers what the
// set holds to path agents as selections of its own, so that they know it by its kind.
#include "KVOAcquisitionAgent.h"

class KVOCSO;
class KVOPathElement;

class KVOCSOAgent : public KVOAcquisitionAgent {
  KVO_DECLARE_CLASS
 public:
  explicit KVOCSOAgent(const KVOString& name, KVOEngineBehavior behavior = 0);
  ~KVOCSOAgent() override;

  // The current selection set of the agent's editor, else of the current editor; null without either.
  KVOCSO* GetSelectionSet() const;
  // Offers the selection of a path to an agent as coming from this one; 1 when the agent took it and
  // is valued.
  int SendSelection(KVODialogAgent* agent, const KVOPathElement& path);
  // Offers each path the selection set holds, in its order, to the agent; elements that are no path are
  // passed over. The number of paths the agent took. The set is read first, so an agent that changes it
  // while it takes one changes nothing of what is offered.
  int SendSelectionSet(KVODialogAgent* agent);
};
