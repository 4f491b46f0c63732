#pragma once
// The part feature: current feature, main body, external-reference body, second reserved body and the
// holder of its view manager.
#include "KVOISpecObject.h"
#include "KVOInterface.h"

#define KVOIPrtPart_METHODS(M)                                           \
  M(KVOISpecObject_var, GetCurrentFeature, (), (), )                     \
  M(HRESULT, SetCurrentFeature, (KVOISpecObject * feature), (feature), ) \
  M(KVOISpecObject_var, GetMainBody, (), (), )                           \
  M(KVOISpecObject_var, GetExternalReferenceBody, (), (), )              \
  M(KVOISpecObject_var, GetSecondReservedBody, (), (), )                 \
  M(KVOBaseUnknown_var, GetViewManagerHolder, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIPrtPart, KVOBaseUnknown)
