#pragma once
// Visualisation and hide status of a feature; the program implements it.
#include "KVOInterface.h"

#define KVOIMechanicalVisu_METHODS(M)                 \
  M(HRESULT, SetVisuStatus, (int status), (status), ) \
  M(int, GetVisuStatus, (), (), )                     \
  M(int, GetHideStatus, (), (), )                     \
  M(HRESULT, SetHideStatus, (int status), (status), ) \
  M(int, Is3DVisible, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIMechanicalVisu, KVOBaseUnknown)
