#pragma once
// Activity of a feature: op 1 answers non-zero when the feature is deactivated.
#include "KVOInterface.h"

#define KVOIMechanicalProperties_METHODS(M) \
  M(int, IsInactive, (), (), )              \
  M(HRESULT, Activate, (), (), )            \
  M(HRESULT, InActivate, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIMechanicalProperties, KVOBaseUnknown)
