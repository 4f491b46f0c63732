#pragma once
// Visualisation and hide status of a feature; the program implements it. The setters raise their
// refusals as platform errors: a caller that must survive them wraps the call in KVOTry.
#include "KVOInterface.h"

#define KVOIMechanicalVisu_METHODS(M)                     \
  M(void, SetVisuStatus, (const int& status), (status), ) \
  M(int, GetVisuStatus, (), (), )                         \
  M(int, GetHideStatus, (), (), )                         \
  M(void, SetHideStatus, (const int& status), (status), ) \
  M(HRESULT, Is3DVisible, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIMechanicalVisu, KVOBaseUnknown)
