#pragma once
// Gives a face (a B-Rep face feature) its own colour.
#include "KVOInterface.h"

#define KVOIFaceColorFactory_METHODS(M) \
  M(HRESULT, CreateFaceColor, (int red, int green, int blue), (red, green, blue), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIFaceColorFactory, KVOBaseUnknown)
