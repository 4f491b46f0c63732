/*
 * Reads each setting from one of two shared settings objects, the selection one or the part
 * document one. The plain getters pass a member function pointer to Select or PartDocument, which
 * fetches the object at the time of the call and calls through the pointer, so nothing is kept
 * between calls. GetWireframeCreationMode goes its own way because it has to report failure apart
 * from the value.
 */
#include "KVOPartSettings.h"

#include "KVOCheck.h"
#include "KVOIMmGeneralSettings.h"
#include "KVOQXPartDocumentSettings.h"
#include "KVOQXSelectSettings.h"

KVO_IMPLEMENT_EXTENSION(KVOPartSettings, DataExtension, KVOBaseUnknown, "KVOPart", "KVOShape")
KVO_TIE(KVOIMmGeneralSettings, KVOPartSettings)

namespace {
// A 0 from here may be a stored 0 or a missing settings object; callers cannot tell the two apart.
int Select(int (KVOQXSelectSettings::*get)()) {
  KVOQXSelectSettings* settings = KVOQXSelectSettings::GetSelectSettings();
  return settings ? (settings->*get)() : 0;
}

int PartDocument(int (KVOQXPartDocumentSettings::*get)()) {
  KVOQXPartDocumentSettings* settings = KVOQXPartDocumentSettings::GetPartDocumentSettings();
  return settings ? (settings->*get)() : 0;
}
}  // namespace

int KVOPartSettings::GetSelectLink() {
  return Select(&KVOQXSelectSettings::GetSelectLink);
}
int KVOPartSettings::GetSynchroUpdateMode() {
  return Select(&KVOQXSelectSettings::GetSynchroUpdateMode);
}
int KVOPartSettings::GetDeleteSketchMode() {
  return Select(&KVOQXSelectSettings::GetDeleteSketchMode);
}
int KVOPartSettings::GetImportsVisualizationMode() {
  return Select(&KVOQXSelectSettings::GetImportsVisualizationMode);
}
int KVOPartSettings::GetConfirmSelectLink() {
  return Select(&KVOQXSelectSettings::GetConfirmSelectLink);
}
int KVOPartSettings::GetUseRootContext() {
  return Select(&KVOQXSelectSettings::GetUseRootContext);
}
int KVOPartSettings::GetSelectPublishLink() {
  return Select(&KVOQXSelectSettings::GetSelectPublishLink);
}
int KVOPartSettings::GetCreateAxisSystemMode() {
  return PartDocument(&KVOQXPartDocumentSettings::GetCreateAxisSystemMode);
}
int KVOPartSettings::GetCreateOpenBodyMode() {
  return PartDocument(&KVOQXPartDocumentSettings::GetCreateOpenBodyMode);
}
int KVOPartSettings::GetCreateOGSMode() {
  return PartDocument(&KVOQXPartDocumentSettings::GetCreateOGSMode);
}
int KVOPartSettings::GetCreateWorkingSupportMode() {
  return PartDocument(&KVOQXPartDocumentSettings::GetCreateWorkingSupportMode);
}
int KVOPartSettings::GetNewPartPanelMode() {
  return PartDocument(&KVOQXPartDocumentSettings::GetNewPartPanelMode);
}
int KVOPartSettings::GetImportRefRefMode() {
  return Select(&KVOQXSelectSettings::GetImportRefRefMode);
}
int KVOPartSettings::GetUnderAxisSystemsNodeMode() {
  return PartDocument(&KVOQXPartDocumentSettings::GetUnderAxisSystemsNodeMode);
}

// The value goes through a local, so the caller's variable is written only once the read has
// succeeded and the range is checked.
HRESULT KVOPartSettings::GetWireframeCreationMode(unsigned int* mode) {
  KVOQXPartDocumentSettings* settings = KVOQXPartDocumentSettings::GetPartDocumentSettings();
  if (!settings || !mode) return E_FAIL;
  unsigned int stored = 0;
  const HRESULT hr = settings->GetWireframeCreationMode(stored);
  if (FAILED(hr)) return hr;
  // Only 0 and 1 pass: a stored 2 raises the check message and gives E_FAIL, although the read
  // itself succeeded.
  if (stored > 1) {
    KVO_CHECK_MSG(false, "ExpressionCheck:NULL");
    return E_FAIL;
  }
  *mode = stored;
  return hr;
}
