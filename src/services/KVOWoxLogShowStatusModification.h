#pragma once
// Tells the display that the show status of an object changed, so that its part refreshes the show
// attribute at its next delivery.
#include "KVOInterface.h"

// E_FAIL for a null object.
KVO_EXPORT HRESULT KVOWoxLogShowStatusModification(const KVOBaseUnknown* object);
