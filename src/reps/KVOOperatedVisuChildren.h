#pragma once
// A boolean operation, or a bend, brings into the display before its own rep the body it operates when
// that body is not shown by itself or lies under the operation, and the bodies it holds.
#include "KVOExtIVisuChildren.h"

class KVOOperatedVisuChildren : public KVOExtIVisuChildren {
  KVO_DECLARE_CLASS
 public:
  // Both pointers must hold null or a list the caller made with new: what they hold is deleted. The
  // first receives a new list, the caller's, of the bodies shown before the operation (the operated body
  // first when it is hidden); the second stays null. E_FAIL, both null, for a null pointer, an object
  // that operates no body or when there is nothing to show.
  HRESULT GetChildrenToVisualizeBeforeAndAfterMyRep(KVOListValKVOBaseUnknown_var** before,
                                                    KVOListValKVOBaseUnknown_var** after,
                                                    const KVOUnicodeString& view) override;
};
