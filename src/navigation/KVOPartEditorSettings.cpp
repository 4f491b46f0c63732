/*
 * Answers tree-setting questions from two sources, the general settings repository and the
 * part-infrastructure controller, with one static value that can override them. SetMode and Reset
 * change that value; Read and ReadMode look at it before any setting, while ReadPEMode goes
 * straight to the stored state.
 */
#include "KVOPartEditorSettings.h"

#include "KVOSettingRepository.h"
#include "KVOTreeRepository.h"
#include "KVOWoxObjectQueries.h"

int KVOPartEditorSettings::_CurrentMode = -1;

namespace {
// The frame's general repository, which falls back to the tree's for good once asked while unset.
KVOSettingRepository* GeneralSettings() {
  if (!KVOFrmGenSettings) KVOFrmGenSettings = KVOTreeRepository::GetTreeRepository();
  return KVOFrmGenSettings;
}

// "StructState", 1 when it holds no integer.
int StructState() {
  int state = 1;
  // The default is given twice: the initial 1 covers a missing repository, the last argument a
  // missing value.
  if (KVOSettingRepository* settings = GeneralSettings()) settings->ReadSetting("StructState", state, 1);
  return state;
}

bool IsOn(KVOWoxObjectQueries::SettingRead read) {
  return KVOWoxObjectQueries::IsOn(KVOWoxObjectQueries::PartInfrastructureSettings(), read);
}
}  // namespace

int KVOPartEditorSettings::Read(KVOPESet kind) {
  // Tested before the switch, so even the orientation reads 1 while a mode is forced, whatever is
  // stored.
  if (_CurrentMode >= 0) return 1;
  switch (kind) {
    case KVOPESetOrientation: {
      KVOUnicodeString orientation("V");
      if (KVOSettingRepository* settings = GeneralSettings())
        settings->ReadSetting("Orientation", orientation);
      return orientation.str() == "V" ? 1 : 0;
    }
    case KVOPESetSecondTreeSetting:
      return IsOn(&KVOIDruPartInfrastructureSettingAtt::GetExpandBodiesInTree) ? 1 : 0;
    case KVOPESetConstraintsShown:
      return IsOn(&KVOIDruPartInfrastructureSettingAtt::GetConstraintsNodeInTree) ? 1 : 0;
    case KVOPESetFirstTreeSetting:
      return IsOn(&KVOIDruPartInfrastructureSettingAtt::GetShowFeatureInputsInTree) ? 1 : 0;
    case KVOPESetAlwaysOn:
      return 1;
  }
  return 0;
}

void KVOPartEditorSettings::SetMode(int mode) {
  // Both modes store the same 1, so which of them was asked for cannot be read back.
  if (mode == Debug || mode == Relationnal) _CurrentMode = 1;
}

void KVOPartEditorSettings::Reset() {
  _CurrentMode = -1;
}

int KVOPartEditorSettings::ReadMode() {
  if (_CurrentMode == 1) return Historical;
  const int state = StructState();
  // A stored 4 gives Historical here but Relationnal from ReadPEMode; a stored 2 gives 0 from
  // both.
  return state == 3 || state == 4 ? Historical : 0;
}

int KVOPartEditorSettings::ReadPEMode() {
  switch (StructState()) {
    case 3:
      return Historical;
    case 4:
      return Relationnal;
  }
  return 0;
}
