#pragma once
// An imported solid is shown after the axis system that positions it.
#include "KVOExtIVisuChildren.h"

class KVOESolidVisuChildren : public KVOExtIVisuChildren {
  KVO_DECLARE_CLASS
 public:
  // The before list holds the solid's "PositionedAxis"; the after list stays null. The caller's lists
  // are untouched while positioning is not imported or a list pointer is null.
  HRESULT GetChildrenToVisualizeBeforeAndAfterMyRep(KVOListValKVOBaseUnknown_var** before,
                                                    KVOListValKVOBaseUnknown_var** after,
                                                    const KVOUnicodeString& view) override;
};
