#pragma once
// Shows another view of a tool in the current window, and records it as the tool's view unless keep
// is set.
#include "KVOISpecObject.h"
#include "KVOInterface.h"
#include "KVOUnicodeString.h"

class KVOIMfViewManager;

// E_FAIL for a null view manager or a view it does not know.
KVO_EXPORT HRESULT KVOWoxSwitchViewForTool(KVOIMfViewManager* viewManager, const KVOUnicodeString& view,
                                           int keep);
// The feature's view manager, then as above, with its result.
KVO_EXPORT HRESULT KVOWoxSwitchViewForTool(const KVOISpecObject* feature, const KVOUnicodeString& view,
                                           int keep);
