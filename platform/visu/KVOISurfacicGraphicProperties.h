#pragma once
// How a surface is drawn: its visualisation mode and its numbers of isoparametric curves.
#include "KVOInterface.h"

#define KVOISurfacicGraphicProperties_METHODS(M)            \
  M(HRESULT, SetVisualizationMode, (int mode), (mode), )    \
  M(int, GetVisualizationMode, (), (), )                    \
  M(HRESULT, SetIsoparsNumberInU, (int number), (number), ) \
  M(int, GetIsoparsNumberInU, (), (), )                     \
  M(HRESULT, SetIsoparsNumberInV, (int number), (number), ) \
  M(int, GetIsoparsNumberInV, (), (), )                     \
  M(HRESULT, SetValue, (KVOISurfacicGraphicProperties * other), (other), )
KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOISurfacicGraphicProperties, KVOBaseUnknown)
