#pragma once
// What other libraries' bodies show under their rep: their visualisation children.
#include "KVOExtIVisuChildren.h"

class KVO_EXPORT KVOExtIGenericToolVisuChildren : public KVOExtIVisuChildren {
  KVO_DECLARE_CLASS
 public:
  KVOExtIGenericToolVisuChildren();
  ~KVOExtIGenericToolVisuChildren() override;
  // E_FAIL, the caller's list untouched, while the new visualisation children are on (the caller then
  // uses its own rule).
  HRESULT GetChildrenToVisualizeUnderMyRep(KVOListValKVOBaseUnknown_var** children,
                                           const KVOUnicodeString& view) override;
};
