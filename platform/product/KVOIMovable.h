#pragma once
// The position of an object in the frame of the object above it (for a product, its father product),
// the identity until one is set. Only the frame above it is known here: a reference object other than
// null is refused (E_INVALIDARG). A position that holds a number that is not finite is refused.
#include "KVOInterface.h"
#include "KVOMathTransformation.h"

#define KVOIMovable_METHODS(M)                                                                \
  M(HRESULT, GetPosition, (KVOMathTransformation & position, KVOBaseUnknown * reference),     \
    (position, reference), )                                                                  \
  M(HRESULT, SetPosition, (const KVOMathTransformation& position, KVOBaseUnknown* reference), \
    (position, reference), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIMovable, KVOBaseUnknown)
