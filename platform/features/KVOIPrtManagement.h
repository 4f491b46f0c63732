#pragma once
// Management of the part: making a feature current, and making a body of the part its main body
// (E_INVALIDARG for what is no body directly under the part).
#include "KVOISpecObject.h"
#include "KVOInterface.h"

#define KVOIPrtManagement_METHODS(M)                                     \
  M(HRESULT, SetCurrentFeature, (KVOISpecObject * feature), (feature), ) \
  M(HRESULT, SetMainBody, (KVOISpecObject * body), (body), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIPrtManagement, KVOBaseUnknown)
