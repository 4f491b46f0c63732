#pragma once
// What the 3D compass asks of what it is dropped on, so that the object may correct the compass's axis
// in place: the object, a context the compass passes, the axis.
#include "KVOInterface.h"
#include "KVOMathAxis.h"

#define KVOI3DCompassSnap_METHODS(M)                                                        \
  M(HRESULT, Snap, (KVOBaseUnknown * object, KVOBaseUnknown * context, KVOMathAxis * axis), \
    (object, context, axis), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOI3DCompassSnap, KVOBaseUnknown)
