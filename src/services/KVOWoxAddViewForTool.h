#pragma once
// Opens the named view of a tool in a window of its own, through the window manager.
#include "KVOISpecObject.h"
#include "KVOInterface.h"
#include "KVOUnicodeString.h"

class KVOIMfViewManager;

// E_FAIL for a null view manager, a view it does not know, or without a window manager.
KVO_EXPORT HRESULT KVOWoxAddViewForTool(KVOIMfViewManager* viewManager, const KVOUnicodeString& view);
// The feature's view manager, then as above.
KVO_EXPORT HRESULT KVOWoxAddViewForTool(const KVOISpecObject* feature, const KVOUnicodeString& view);
