#pragma once
// Management of the part: making a feature current, making a body of the part its main body
// (E_INVALIDARG for what is no body directly under the part), and making a body or set of the part the
// current body: it becomes the current feature, so that what is made next goes at its end (E_INVALIDARG
// for what is no body or set of the part).
#include "KVOIBasicTool.h"
#include "KVOISpecObject.h"
#include "KVOInterface.h"

#define KVOIPrtManagement_METHODS(M)                                     \
  M(HRESULT, SetCurrentFeature, (KVOISpecObject * feature), (feature), ) \
  M(HRESULT, SetMainBody, (KVOISpecObject * body), (body), )             \
  M(HRESULT, SetCurrentTool, (KVOIBasicTool * tool), (tool), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIPrtManagement, KVOBaseUnknown)
