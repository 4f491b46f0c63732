#pragma once
// Completes a container just made. The stand-in's containers are whole when made: nothing is left to
// do, and E_INVALIDARG answers a null container.
#include "KVOTypes.h"

class KVOBaseUnknown;

HRESULT KVOOmbPerformAfterContainerCreation(KVOBaseUnknown* container);
