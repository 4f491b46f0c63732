#pragma once
// What other libraries' geometry shows with its rep: the displayed dimension styles aggregated to it.
#include "KVOExtIVisuChildren.h"

class KVO_EXPORT KVOExtIGeomVisuChildren : public KVOExtIVisuChildren {
  KVO_DECLARE_CLASS
 public:
  KVOExtIGeomVisuChildren();
  ~KVOExtIGeomVisuChildren() override;
  // E_FAIL with a null list when no displayed style remains.
  HRESULT GetAggregatedConstraintsAndParameters(KVOListValKVOBaseUnknown_var** list,
                                                const KVOUnicodeString& view) override;
};
