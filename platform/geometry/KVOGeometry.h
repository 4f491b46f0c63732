#pragma once
// A geometric or topological object of a geometric container, with its persistent tag.
#include "KVOInterface.h"
#include "KVOMathBox.h"

#define KVOGeometry_METHODS(M)            \
  M(unsigned, GetPersistentTag, (), (), ) \
  M(HRESULT, GetBoundingBox, (KVOMathBox & box), (box), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOGeometry, KVOBaseUnknown)
