#pragma once
// A shape feature that aggregates a tool (a body kept inside it, such as the internal body of a
// generative feature): the tool, and the features of that tool.
#include "KVOIMfAgregatedTool.h"
#include "KVOMfExtension.h"

class KVOMfAgregatedToolExt : public KVOIMfAgregatedTool, public KVOMfExtension {
  KVO_DECLARE_CLASS
 public:
  KVOISpecObject_var GetAgregatedTool() override;
  HRESULT GetAgregatedFeatures(KVOListValKVOISpecObject_var** features) override;

  // The first body or set among the feature's children, or null.
  static KVOSpecFeature* ToolOf(KVOSpecFeature* feature);
};
