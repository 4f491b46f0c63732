#pragma once
// The axis of a face of revolution (cylinder, cone, sphere, torus, revolution surface), as a B-Rep
// access of late type "KVOAxisImpl" that answers KVOIMfAxis; null for any other face.
#include "KVOIBRepAccess.h"

KVOIBRepAccess_var KVOBRepDecodeAxis(KVOBaseUnknown* face);
