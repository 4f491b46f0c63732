#pragma once
// The agent of a command that drives acquisitions from the current selection set: path agents it sends
// selections to know it by its kind.
// Least form: it does not read the selection set itself; what it sends is given to SendSelection.
#include "KVOAcquisitionAgent.h"

class KVOPathElement;

class KVOCSOAgent : public KVOAcquisitionAgent {
  KVO_DECLARE_CLASS
 public:
  explicit KVOCSOAgent(const KVOString& name, KVOEngineBehavior behavior = 0);
  ~KVOCSOAgent() override;

  // Offers the selection of a path to an agent as coming from this one; 1 when the agent took it and
  // is valued.
  int SendSelection(KVODialogAgent* agent, const KVOPathElement& path);
};
