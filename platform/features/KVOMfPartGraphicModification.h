#pragma once
// Records that the graphic properties of a part changed, so what was cached of its display (the cached
// graphic stream) is known to be stale: the part's attribute "GraphicModification" counts the changes
// and is saved with it. E_INVALIDARG for anything but a part.
#include "KVOBaseUnknown.h"

HRESULT KVOMfPartGraphicModification(KVOBaseUnknown* part);
