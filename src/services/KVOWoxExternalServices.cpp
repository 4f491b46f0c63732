/*
 * Forwards the vis-property and rep calls unchanged to the internal services, whose result codes
 * come back as they are. The decode-context mode is the one piece of state held here.
 */
#include "KVOWoxExternalServices.h"

#include "KVOZOLTVisuInternalServices.h"

namespace {
// One value shared by all callers in the process, so a caller that changes it for a while must
// read the old one first and put it back.
unsigned char g_decodeContextMode = 0;
}

HRESULT KVOWoxExternalServices::SetTemporaryVisProperties(KVOBaseUnknown_var object,
                                                          KVOVisPropertiesValues& values,
                                                          KVOVisPropertyType type, int geomType) {
  return KVOZOLTVisuInternalServices::SetTemporaryVisProperties(object, values, type, geomType);
}

HRESULT KVOWoxExternalServices::ResetAllTemporaryVisProperties(KVOBaseUnknown_var object) {
  return KVOZOLTVisuInternalServices::ResetAllTemporaryVisProperties(object);
}

HRESULT KVOWoxExternalServices::GetGeometricalRep(KVOBaseUnknown_var object, KVORep*& rep) {
  return KVOZOLTVisuInternalServices::GetGeometricalRep(object, rep);
}

HRESULT KVOWoxExternalServices::SetDecodeContextMode(unsigned char mode) {
  g_decodeContextMode = mode;
  return S_OK;
}

HRESULT KVOWoxExternalServices::GetDecodeContextMode(unsigned char& mode) {
  mode = g_decodeContextMode;
  return S_OK;
}
