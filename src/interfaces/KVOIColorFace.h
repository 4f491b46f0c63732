#pragma once
// The face colours a colour feature holds: ApplyFaceColors sends them as vis-property notifications to
// the body's visualisation, on behalf of the feature that represents the coloured element; a negative
// code without both.
#include "KVOISpecObject.h"
#include "KVOInterface.h"

#define KVOIColorFace_METHODS(M)                                                                   \
  M(HRESULT, ApplyFaceColors, (const KVOISpecObject_var& feature, const KVOBaseUnknown_var& body), \
    (feature, body), )
KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIColorFace, KVOBaseUnknown)
