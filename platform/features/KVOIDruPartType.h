#pragma once
// What kind of part a part document holds: the tolerance of its geometry, whether it has no product
// container (1) and whether it is a template part (1), each filled into its out value.
//   GetTolerance      S_OK, or E_FAIL with the value untouched when the geometry cannot tell it;
//   IsWithoutProduct  always S_OK;
//   IsTemplate        S_OK with 1 for a template part, 1 (S_FALSE) with 0 for another; the out value is
//                     untouched when the document's user properties cannot be read.
#include "KVOInterface.h"
#include "KVOTolerance.h"

#define KVOIDruPartType_METHODS(M)                                                  \
  M(HRESULT, GetTolerance, (KVOTolerance & tolerance), (tolerance), )               \
  M(HRESULT, IsWithoutProduct, (unsigned char& withoutProduct), (withoutProduct), ) \
  M(HRESULT, IsTemplate, (unsigned char& isTemplate), (isTemplate), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIDruPartType, KVOBaseUnknown)
