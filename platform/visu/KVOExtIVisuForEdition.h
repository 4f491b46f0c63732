#pragma once
// The adapter base of KVOIVisuForEdition: both operations answer E_NOTIMPL and leave the caller's list
// emptied, deleted and null.
#include "KVOIVisuForEdition.h"

class KVO_EXPORT KVOExtIVisuForEdition : public KVOIVisuForEdition {
  KVO_DECLARE_CLASS
  KVO_OWN_INTERFACES(KVOExtIVisuForEdition, KVOBaseUnknown, KVOIVisuForEdition)
 public:
  HRESULT GetAggregatedConstraintsAndParameters(KVOListValKVOBaseUnknown_var** list,
                                                const KVOUnicodeString& view) override;
  HRESULT GetElementsForEdition(KVOListValKVOBaseUnknown_var** list, const KVOUnicodeString& view) override;
};
