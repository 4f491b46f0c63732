#pragma once
// The protected side of a geometric container: its tolerance. Resolution is the smallest length the
// container tells apart; the scale multiplies every tolerance (1 for parts of ordinary size).
#include "KVOInterface.h"

#define KVOGeoFactoryProtected_METHODS(M) \
  M(double, GetResolution, (), (), )      \
  M(double, GetToleranceScale, (), (), )  \
  M(HRESULT, SetToleranceScale, (double scale), (scale), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOGeoFactoryProtected, KVOBaseUnknown)
