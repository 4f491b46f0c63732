#pragma once
// The node extension of the "External Views" node: the object's icon, at most one mask (inactive over
// unresolved), the current mark when the object is its part's current feature, and a collapsed node.
#include "KVONodeExtension.h"

class KVO_EXPORT KVODocExternalViewModify : public KVONodeExtension {
  KVO_DECLARE_CLASS
 public:
  void UpdateElem(KVONavigInstance* instance) override;
};
