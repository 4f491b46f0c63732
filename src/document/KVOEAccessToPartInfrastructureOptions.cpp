/*
 * Reads and writes the part-infrastructure options by going to a setting controller in each call,
 * so the extension caches nothing and holds no state of its own. Reading takes the controller that
 * KVOWoxObjectQueries hands out; writing instantiates one by name and asks it for the interface
 * that can set. The flag getters differ only in the member function they pass to ReadFlag.
 */
#include "KVOEAccessToPartInfrastructureOptions.h"

#include "KVOCheck.h"
#include "KVOIDruPartInfrastructureSettingAtt.h"
#include "KVOIDruProPartInfrastructureSettingAtt.h"
#include "KVOInstantiateComponent.h"
#include "KVOWoxObjectQueries.h"

KVO_IMPLEMENT_EXTENSION(KVOEAccessToPartInfrastructureOptions, OtherExtension,
                        KVOIIniAccessToPartInfrastructureOptions, "KVOPart", "KVOShape")
KVO_BOA(KVOIIniAccessToPartInfrastructureOptions, KVOEAccessToPartInfrastructureOptions)

namespace {
using Read = KVOIDruPartInfrastructureSettingAtt;

// The member pointer selects the flag, so its callers share one guard: without a controller, or
// with a null output, nothing is dereferenced and the answer is E_FAIL.
HRESULT ReadFlag(HRESULT (Read::*read)(unsigned char&), unsigned char* value) {
  KVOIDruPartInfrastructureSettingAtt_var settings = KVOWoxObjectQueries::PartInfrastructureSettings();
  if (!settings || !value) return E_FAIL;
  return (settings.get()->*read)(*value);
}
}  // namespace

HRESULT KVOEAccessToPartInfrastructureOptions::GetInfrastructureOption(unsigned int* option) {
  KVOIDruPartInfrastructureSettingAtt_var settings = KVOWoxObjectQueries::PartInfrastructureSettings();
  if (!settings || !option) return E_FAIL;
  *option = 0;
  int value = 0;
  const HRESULT hr = settings->GetInfrastructureOption(value);
  // The output was zeroed before the read, so after a failed read the caller finds 0 there and not
  // an uninitialised value.
  if (FAILED(hr)) return hr;
  if (value == 1 || value == 2) {
    *option = static_cast<unsigned int>(value);
  } else if (value != 0) {
    KVO_CHECK_MSG(false, "ExpressionCheck:NULL");
    return E_FAIL;
  }
  return hr;
}

HRESULT KVOEAccessToPartInfrastructureOptions::SetInfrastructureOption(unsigned int option) {
  // The parameter is unsigned, so one upper bound is enough: a -1 converted by a caller arrives as
  // a huge number and is refused like 3.
  if (option > 2) {
    KVO_CHECK_MSG(false, "ExpressionCheck:NULL");
    return E_FAIL;
  }
  void* out = nullptr;
  if (KVOInstantiateComponent("KVOZukPartInfrastructureSettingCtrl",
                              IID_KVOIDruProPartInfrastructureSettingAtt, &out) != S_OK)
    return E_FAIL;
  KVOIDruProPartInfrastructureSettingAtt_var settings;
  settings.Attach(static_cast<KVOIDruProPartInfrastructureSettingAtt*>(out));  // takes over the reference
  return settings->SetInfrastructureOption(static_cast<int>(option));
}

HRESULT KVOEAccessToPartInfrastructureOptions::GetKeepLinkOption(unsigned char* keepLink) {
  return ReadFlag(&Read::GetKeepLinkWithSelectedObject, keepLink);
}

HRESULT KVOEAccessToPartInfrastructureOptions::GetConfirmLinkCreationOption(unsigned char* confirm) {
  return ReadFlag(&Read::GetConfirmLinkCreation, confirm);
}
