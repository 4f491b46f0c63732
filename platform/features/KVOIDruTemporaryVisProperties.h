#pragma once
// A preview value on a B-Rep selection object, not stored in the model; the reset may only notify.
#include "KVOInterface.h"
#include "KVOVisPropertiesValues.h"
#include "KVOVisPropertyType.h"

#define KVOIDruTemporaryVisProperties_METHODS(M)                                                          \
  M(HRESULT, SetTemporaryVisProperties,                                                                   \
    (KVOVisPropertiesValues * values, KVOVisPropertyType type, int geomType), (values, type, geomType), ) \
  M(HRESULT, ResetTemporaryVisProperties, (unsigned char notifyOnly), (notifyOnly), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIDruTemporaryVisProperties, KVOBaseUnknown)
