#pragma once
// The extremity of a face of revolution that has one (the centre of a sphere or a torus, the apex of a
// cone, the origin of a revolution surface), as a B-Rep access of late type "KVOExtremityImpl" whose
// geometry is that point; null for a cylinder and any other face.
#include "KVOIBRepAccess.h"

KVOIBRepAccess_var KVOBRepDecodeExtremity(KVOBaseUnknown* face);
