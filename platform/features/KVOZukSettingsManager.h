#pragma once
// The modeler's selection settings, one manager per process: whether geometry that is not drawn, and
// geometry after the current feature, may be selected. Values live in the setting repository
// "ZukSettings", off unless set; each change publishes Param_Updated, then its own event.
#include "KVOSysSettingController.h"

class KVOZukSettingsManager : public KVOSysSettingController {
  KVO_DECLARE_CLASS
 public:
  // The process's manager, without a reference for the caller.
  static KVOZukSettingsManager* GetZukSettings();
  static const char* RepositoryName() { return "ZukSettings"; }
  static const char* SelectNotDrawnGeo() { return "SelectNotDrawnGeo"; }
  static const char* SelectFutureGeo() { return "SelectFutureGeo"; }

  // Off when the value cannot be read.
  bool IsSelectNotDrawnGeo();
  bool IsSelectFutureGeo();
  // The second argument is the scope of the change, the session (1) being the only one; publish false
  // changes the value without telling anyone.
  HRESULT SetSelectNotDrawnGeo(bool value, int scope = 1, bool publish = true);
  HRESULT SetSelectFutureGeo(bool value, int scope = 1, bool publish = true);

 private:
  KVOZukSettingsManager();
};
