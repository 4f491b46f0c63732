#pragma once
// Completes the behaviours of a part container's features once it is read: their local behaviours, and
// the delegates of their B-Rep features. The stand-in's features are whole when made, so nothing is left
// to do; E_INVALIDARG answers a null container.
#include <vector>

#include "KVOTypes.h"

class KVOBaseUnknown;

HRESULT KVOGofInitLocFeatBehaviour(KVOBaseUnknown* container, const std::vector<KVOBaseUnknown*>& members);
HRESULT KVOGofInitBrepFtrDelegate(KVOBaseUnknown* container, const std::vector<KVOBaseUnknown*>& members);
