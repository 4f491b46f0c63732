#pragma once
// The drop target of copy/paste: its default drop copies what the drag carries and pastes it under the
// path dropped on.
#include "KVOFrmDropTarget.h"

class KVOCCPDropTarget : public KVOFrmDropTarget {
  KVO_DECLARE_CLASS
 public:
  explicit KVOCCPDropTarget(KVOFrmEditor* editor = nullptr);
  ~KVOCCPDropTarget() override;

  // Pastes the drag's clipboard under the path: the effect is copy when something was pasted, else none
  // (and the answer E_FAIL).
  HRESULT DropOverRep(KVODialog* dialog, unsigned long keyState, KVOPathElement* path,
                      unsigned long allowedEffects, unsigned long& effect) override;
};
