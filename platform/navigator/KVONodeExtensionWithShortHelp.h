#pragma once
// A node extension that gives its node a short help of its own: ModifyShortHelp replaces the help the
// navigator would show by the node's (KVOGraphNode::SetShortHelp) when it has one.
#include "KVONodeExtension.h"

class KVONodeExtensionWithShortHelp : public KVONodeExtension {
  KVO_DECLARE_CLASS
 public:
  KVONodeExtensionWithShortHelp();
  ~KVONodeExtensionWithShortHelp() override;
  void ModifyShortHelp(KVOUnicodeString& help) override;
};
