#pragma once
// A part's answer to sketch edition: the sketch is current while edited, the former current feature after.
#include "KVOISpecObject.h"
#include "KVOInterface.h"

#define KVOIWoxSketchActivation_METHODS(M)                                    \
  M(unsigned char, IsPartUIActive, (), (), )                                  \
  M(HRESULT, SketchActivated, (const KVOISpecObject_var& sketch), (sketch), ) \
  M(HRESULT, SketchDeactivated, (const KVOISpecObject_var& sketch), (sketch), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIWoxSketchActivation, KVOBaseUnknown)
