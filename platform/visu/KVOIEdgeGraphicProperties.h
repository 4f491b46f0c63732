#pragma once
// Graphic properties of the edges of an element. GetColor answers 1 for a colour set on
// the element and 0 for the default; a show mode of 0 is shown.
#include "KVOInterface.h"

#define KVOIEdgeGraphicProperties_METHODS(M)                                                \
  M(HRESULT, SetColor, (unsigned red, unsigned green, unsigned blue), (red, green, blue), ) \
  M(int, GetColor, (unsigned& red, unsigned& green, unsigned& blue), (red, green, blue), )  \
  M(HRESULT, SetThickness, (unsigned thickness), (thickness), )                             \
  M(unsigned, GetThickness, (), (), )                                                       \
  M(HRESULT, SetLineType, (unsigned lineType), (lineType), )                                \
  M(unsigned, GetLineType, (), (), )                                                        \
  M(HRESULT, SetShowMode, (int mode), (mode), )                                             \
  M(int, GetShowMode, (), (), )                                                             \
  M(HRESULT, SetPickMode, (int mode), (mode), )                                             \
  M(int, GetPickMode, (), (), )                                                             \
  M(HRESULT, SetValue, (KVOIEdgeGraphicProperties * other), (other), )                      \
  M(HRESULT, MigrateToVisProperties, (int mode), (mode), )
KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIEdgeGraphicProperties, KVOBaseUnknown)
