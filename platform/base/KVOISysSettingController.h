#pragma once
// What every setting controller does with its settings as a whole, whatever their own interfaces: a
// setting read by name, its information (with its lock), the return to the administrator's values, and
// the storing of the values written so far in the controller's repository file (Commit, mode 0 only;
// E_INVALIDARG for another mode). A write through a controller's own interface lives in memory until
// it is stored.
#include "KVOInterface.h"
#include "KVOSettingInfo.h"

#define KVOISysSettingController_METHODS(M)                                                 \
  M(HRESULT, ReadSetting, (const char* name, int& value), (name, value), )                  \
  M(HRESULT, GetSettingInfo, (const char* name, KVOSettingInfo& info), (name, info), const) \
  M(HRESULT, ResetSettings, (), (), )                                                       \
  M(HRESULT, Commit, (int mode), (mode), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOISysSettingController, KVOBaseUnknown)
