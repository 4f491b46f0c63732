#pragma once
// Display of a parameter in 3D: the query gives 1 when displayed.
#include "KVOInterface.h"

#define KVOIDimDimensionStyle_METHODS(M)                  \
  M(HRESULT, GetDisplay, (int& displayed), (displayed), ) \
  M(HRESULT, SetDisplay, (const unsigned char& displayed), (displayed), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIDimDimensionStyle, KVOBaseUnknown)
