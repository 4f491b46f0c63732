#pragma once
// The side of a face the material lies on: S_OK, with the volume the face bounds, for a face of a
// solid; E_FAIL, null, for a face of a surface (no side holds material) or one whose feature is gone.
#include "KVOInterface.h"

#define KVOIOrientation_METHODS(M) M(HRESULT, GetOrientation, (KVOBaseUnknown_var & volume), (volume), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIOrientation, KVOBaseUnknown)
