#pragma once
// What a window shows for a while on top of the model, without changing it: geometrical elements one by
// one, each in a mode (0 highlighted, 1 marked), and the show attribute of an object switched on or
// off. Other libraries ask it of the frame's windows.
#include "KVOInterface.h"

#define KVOIDruDisplayer_METHODS(M)                                                         \
  M(HRESULT, ShowElement, (const KVOBaseUnknown_var& element, int mode), (element, mode), ) \
  M(HRESULT, HideElement, (const KVOBaseUnknown_var& element), (element), )                 \
  M(HRESULT, HideAll, (), (), )                                                             \
  M(HRESULT, HideByProperties, (const KVOBaseUnknown_var& object), (object), )              \
  M(HRESULT, ShowByProperties, (const KVOBaseUnknown_var& object), (object), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIDruDisplayer, KVOBaseUnknown)
