#pragma once
// The node extension of B-Rep part tools: the icon of the tool's kind, plain collapsed nodes, and no
// reaction of its own to a selection or an action.
#include "KVONodeExtension.h"

class KVO_EXPORT KVOBRepPartToolNavigateObjectNode : public KVONodeExtension {
  KVO_DECLARE_CLASS
 public:
  void ProcessAfterSelect() override {}
  void ProcessAfterAction() override {}
  // Without a tool the icon stays; the display attributes and the depth are reset in every case.
  void UpdateElem(KVONavigInstance* instance) override;
};
