#pragma once
// Graphic properties of the faces of an element. GetColor answers 1 for a colour set on
// the element and 0 for the default; a show mode of 0 is shown.
#include "KVOInterface.h"

#define KVOIMeshGraphicProperties_METHODS(M)                                                \
  M(HRESULT, SetColor, (unsigned red, unsigned green, unsigned blue), (red, green, blue), ) \
  M(int, GetColor, (unsigned& red, unsigned& green, unsigned& blue), (red, green, blue), )  \
  M(HRESULT, SetOpacity, (unsigned opacity), (opacity), )                                   \
  M(unsigned, GetOpacity, (), (), )                                                         \
  M(HRESULT, SetShowMode, (int mode), (mode), )                                             \
  M(int, GetShowMode, (), (), )                                                             \
  M(HRESULT, SetPickMode, (int mode), (mode), )                                             \
  M(int, GetPickMode, (), (), )                                                             \
  M(HRESULT, SetValue, (KVOIMeshGraphicProperties * other), (other), )                      \
  M(HRESULT, MigrateToVisProperties, (int mode), (mode), )
KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIMeshGraphicProperties, KVOBaseUnknown)
