#pragma once
// The adapter base of KVOIVisuChildren: every operation answers E_FAIL, leaving the caller's lists
// emptied, deleted and null. Derived classes override the operations they give.
#include "KVOIVisuChildren.h"

class KVO_EXPORT KVOExtIVisuChildren : public KVOIVisuChildren {
  KVO_DECLARE_CLASS
  KVO_OWN_INTERFACES(KVOExtIVisuChildren, KVOBaseUnknown, KVOIVisuChildren)
 public:
  HRESULT GetChildrenToVisualizeBeforeAndAfterMyRep(KVOListValKVOBaseUnknown_var** before,
                                                    KVOListValKVOBaseUnknown_var** after,
                                                    const KVOUnicodeString& view) override;
  HRESULT GetChildrenToVisualizeUnderMyRep(KVOListValKVOBaseUnknown_var** children,
                                           const KVOUnicodeString& view) override;
  HRESULT GetAggregatedConstraintsAndParameters(KVOListValKVOBaseUnknown_var** list,
                                                const KVOUnicodeString& view) override;

  // Empties and deletes the list the pointer holds, and sets it to null; nothing for a null pointer.
  static void DropList(KVOListValKVOBaseUnknown_var** list);
};
