/*
 * Reads single part-infrastructure settings, asking for the controller again at each call and
 * keeping no value between calls.
 */
#include "KVOPrtUpdateSettings.h"

#include "KVOHandle.h"
#include "KVOIDruPartInfrastructureSettingAtt.h"
#include "KVOInstantiateComponent.h"

namespace {
KVOHandle<KVOIDruPartInfrastructureSettingAtt> Controller() {
  // The handle stays null when the component cannot be made, which callers test before reading.
  void* out = nullptr;
  KVOHandle<KVOIDruPartInfrastructureSettingAtt> settings;
  if (SUCCEEDED(KVOInstantiateComponent("KVOZukPartInfrastructureSettingCtrl",
                                        IID_KVOIDruPartInfrastructureSettingAtt, &out)) &&
      out)
    settings.Attach(static_cast<KVOIDruPartInfrastructureSettingAtt*>(out));  // made with one reference
  return settings;
}

// The fallback covers only a missing controller: a failed read gives 0 and a nonzero byte gives 1,
// so with -1 as fallback the result is -1, 0 or 1.
int On(HRESULT (KVOIDruPartInfrastructureSettingAtt::*read)(unsigned char&), int missing) {
  auto settings = Controller();
  if (!settings) return missing;
  unsigned char value = 0;
  return SUCCEEDED((settings.get()->*read)(value)) && value ? 1 : 0;
}
}  // namespace

int KVOPrtUpdateSettings::UpdateMode() {
  int mode = 0;
  auto settings = Controller();
  return settings && SUCCEEDED(settings->GetUpdateMode(mode)) ? mode : 0;
}

int KVOPrtUpdateSettings::FollowUpDisplay() {
  return On(&KVOIDruPartInfrastructureSettingAtt::GetUpdateFollowUpDisplay, 0);
}

int KVOPrtUpdateSettings::SynchronizeLinksBeforeUpdate() {
  return On(&KVOIDruPartInfrastructureSettingAtt::GetSynchronizeLinksBeforeUpdate, -1);
}
