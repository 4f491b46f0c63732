#pragma once
// The part container's factory of the geometry a part makes for itself. CreatePlane makes a plane
// feature ("GSMPlane") through the origin of the mathematical plane, spanned by its two directions, with
// the name given; it stands under no father until the caller puts it in the part. E_INVALIDARG, plane
// null, for a null or empty name, or directions that are zero, not finite or parallel.
#include "KVOHandle.h"
#include "KVOISpecObject.h"
#include "KVOInterface.h"
#include "KVOMathPlane.h"

#define KVOIHYXPrivateFactory_METHODS(M)                                                               \
  M(HRESULT, CreatePlane, (const KVOMathPlane& geometry, const char* name, KVOISpecObject_var& plane), \
    (geometry, name, plane), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIHYXPrivateFactory, KVOBaseUnknown)
