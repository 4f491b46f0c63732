#pragma once
// The frame's tree settings: whether body and set nodes open by themselves (true unless set). The first
// operation names the controller's change event.
#include "KVOInterface.h"

#define KVOIVrenkTreeSettingAtt_METHODS(M)                     \
  M(const char*, GetChangeEventName, (), (), )                 \
  M(HRESULT, GetAutoExpand, (unsigned char& value), (value), ) \
  M(HRESULT, SetAutoExpand, (unsigned char value), (value), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIVrenkTreeSettingAtt, KVOBaseUnknown)
