#pragma once
// What a shape feature shows while it is edited: the inputs it reports.
#include "KVOExtIVisuForEdition.h"

class KVOMfShapeVisuForEdition : public KVOExtIVisuForEdition {
  KVO_DECLARE_CLASS
 public:
  // E_FAIL with a null list when the feature reports no input.
  HRESULT GetElementsForEdition(KVOListValKVOBaseUnknown_var** list, const KVOUnicodeString& view) override;
};
