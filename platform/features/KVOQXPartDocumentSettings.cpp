/*
 * Answers each getter by reading one named part-infrastructure setting at the time of the call.
 * The shared object holds no values, so a changed setting shows at the next read.
 */
#include "KVOQXPartDocumentSettings.h"

#include "KVOPartInfrastructureSetting.h"

KVOQXPartDocumentSettings* KVOQXPartDocumentSettings::GetPartDocumentSettings() {
  static KVOQXPartDocumentSettings settings;
  // Tested at each request. A pointer obtained earlier stays valid if the controller can no longer
  // be made; its plain getters then answer 0.
  return KVOPartInfrastructureSetting::Available() ? &settings : nullptr;
}

int KVOQXPartDocumentSettings::GetCreateAxisSystemMode() {
  return KVOPartInfrastructureSetting::Read("CreateAxisSystemMode");
}
int KVOQXPartDocumentSettings::GetCreateOpenBodyMode() {
  return KVOPartInfrastructureSetting::Read("CreateGeometricalSet");
}
int KVOQXPartDocumentSettings::GetCreateOGSMode() {
  return KVOPartInfrastructureSetting::Read("CreateOrderedGeometricalSet");
}
int KVOQXPartDocumentSettings::GetCreateWorkingSupportMode() {
  return KVOPartInfrastructureSetting::Read("CreateWorkingSupportMode");
}
int KVOQXPartDocumentSettings::GetNewPartPanelMode() {
  return KVOPartInfrastructureSetting::Read("NewPartPanel");
}
int KVOQXPartDocumentSettings::GetUnderAxisSystemsNodeMode() {
  return KVOPartInfrastructureSetting::Read("UnderAxisSystemsNodeMode");
}
HRESULT KVOQXPartDocumentSettings::GetWireframeCreationMode(unsigned int& mode) {
  int value = 0;
  // Uses the read that returns a status, so a stored 0 differs from a failure, and a local value,
  // so a failure leaves the caller's mode alone.
  if (FAILED(KVOPartInfrastructureSetting::Read("WireframeCreationMode", value))) return E_FAIL;
  mode = static_cast<unsigned int>(value);
  return S_OK;
}
