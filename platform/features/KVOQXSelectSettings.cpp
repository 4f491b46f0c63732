/*
 * Maps each selection getter to a part-infrastructure setting read by name, with nothing kept
 * between calls. A 0 may be the stored value or a failed read, and the getters do not tell which.
 */
#include "KVOQXSelectSettings.h"

#include "KVOPartInfrastructureSetting.h"

KVOQXSelectSettings* KVOQXSelectSettings::GetSelectSettings() {
  static KVOQXSelectSettings settings;
  // Makes a controller just to learn whether it can be made; the answer holds for this moment,
  // while the object itself lasts as long as the process.
  return KVOPartInfrastructureSetting::Available() ? &settings : nullptr;
}

int KVOQXSelectSettings::GetSelectLink() {
  return KVOPartInfrastructureSetting::Read("KeepLinkWithSelectedObject");
}
int KVOQXSelectSettings::GetSynchroUpdateMode() {
  return KVOPartInfrastructureSetting::Read("SynchroUpdateMode");
}
int KVOQXSelectSettings::GetDeleteSketchMode() {
  return KVOPartInfrastructureSetting::Read("DeleteSketchMode");
}
int KVOQXSelectSettings::GetImportsVisualizationMode() {
  return KVOPartInfrastructureSetting::Read("ImportsVisualizationMode");
}
int KVOQXSelectSettings::GetConfirmSelectLink() {
  return KVOPartInfrastructureSetting::Read("ConfirmLinkCreation");
}
int KVOQXSelectSettings::GetUseRootContext() {
  return KVOPartInfrastructureSetting::Read("UseRootContext");
}
// The setting's name differs from the getter's here, as it does for the two link getters.
int KVOQXSelectSettings::GetSelectPublishLink() {
  return KVOPartInfrastructureSetting::Read("RestrictSelectionToPublications");
}
int KVOQXSelectSettings::GetImportRefRefMode() {
  return KVOPartInfrastructureSetting::Read("ImportRefRefMode");
}
