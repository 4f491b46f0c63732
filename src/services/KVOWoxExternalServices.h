#pragma once
// Services offered to other libraries. The decode-context mode tells the specification tree how to
// decode what is picked; it is 0 until set.
#include "KVOHandle.h"
#include "KVOInterface.h"
#include "KVOVisPropertiesValues.h"
#include "KVOVisPropertyType.h"

class KVORep;

class KVO_EXPORT KVOWoxExternalServices {
 public:
  // Previews of vis properties on a 3D geometrical element, and the rep the current window shows.
  static HRESULT SetTemporaryVisProperties(KVOBaseUnknown_var object, KVOVisPropertiesValues& values,
                                           KVOVisPropertyType type, int geomType);
  static HRESULT ResetAllTemporaryVisProperties(KVOBaseUnknown_var object);
  static HRESULT GetGeometricalRep(KVOBaseUnknown_var object, KVORep*& rep);

  static HRESULT SetDecodeContextMode(unsigned char mode);
  static HRESULT GetDecodeContextMode(unsigned char& mode);
};
