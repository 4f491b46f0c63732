#pragma once
// The part feature: current feature, main body, current body (the current tool: the body or set that holds
// the current feature, the current feature itself when it is one; the main body when no body or set holds
// it, as when the part or a feature directly under it is current), external-reference body, the set of
// isolated external references (attribute "IsolatedExternalReferences", null when the part has none), second
// reserved body and the holder of its view manager; its reference planes (the list attribute
// "ReferencePlanes"), its features (its direct children in model order, the reference planes first when it
// has them) and its specification, which in the stand-in is the part feature itself.
#include "KVOIBasicTool.h"
#include "KVOISpecObject.h"
#include "KVOInterface.h"

#define KVOIPrtPart_METHODS(M)                                                         \
  M(KVOISpecObject_var, GetCurrentFeature, (), (), )                                   \
  M(HRESULT, SetCurrentFeature, (KVOISpecObject * feature), (feature), )               \
  M(KVOISpecObject_var, GetMainBody, (), (), )                                         \
  M(KVOIBasicTool_var, GetCurrentTool, (), (), )                                       \
  M(KVOISpecObject_var, GetExternalReferenceBody, (), (), )                            \
  M(KVOISpecObject_var, GetIsolatedExternalReferenceBody, (), (), )                    \
  M(KVOISpecObject_var, GetSecondReservedBody, (), (), )                               \
  M(KVOBaseUnknown_var, GetViewManagerHolder, (), (), )                                \
  M(HRESULT, ListReferencePlanes, (KVOListValKVOBaseUnknown_var & planes), (planes), ) \
  M(HRESULT, ListFeatures, (KVOListValKVOBaseUnknown_var & features), (features), )    \
  M(KVOISpecObject_var, GetSpecification, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIPrtPart, KVOBaseUnknown)
