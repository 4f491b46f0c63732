/*
 * Keeps one process-wide copy of the sketcher's settings, replaced whole from given settings or
 * refreshed value by value from the user's controller.
 */
#include "KVOSketcherSettings.h"

#include <utility>

#include "KVOSketcherSettingCtrl.h"

namespace {
KVOSketcherSettings& Working() {
  static KVOSketcherSettings settings;
  return settings;
}
}  // namespace

HRESULT KVOSketcherSettings::SetSketcherSettings(const KVOSketcherSettings* settings) {
  KVOSketcherSettings& working = Working();
  if (settings) {
    working = *settings;
    return S_OK;
  }
  KVOSketcherSettingCtrl* user = KVOSketcherSettingCtrl::Instance();
  // A failed read turns the result to E_FAIL but stops nothing: the remaining settings are still
  // read and taken.
  HRESULT read = S_OK;
  unsigned char flag = 0;
  for (auto [name, value] : {std::pair{"Grid", &working.grid}, std::pair{"Snap", &working.snap}})
    if (SUCCEEDED(user->ReadFlag(name, flag)))
      *value = flag;
    else
      read = E_FAIL;
  int spacing = 0;
  if (SUCCEEDED(user->ReadSetting("Spacing", spacing)))
    working.spacing = spacing;
  else
    read = E_FAIL;
  return read;
}

const KVOSketcherSettings& KVOSketcherSettings::GetSketcherSettings() {
  return Working();
}
