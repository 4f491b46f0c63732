#pragma once
// The sketcher's setting controller, one per process, its values in the setting repository
// "SketcherSettings": whether the grid is shown ("Grid") and snapped to ("Snap"), and its spacing in
// millimetres ("Spacing").
#include "KVOSysSettingController.h"

class KVOSketcherSettingCtrl : public KVOSysSettingController {
  KVO_DECLARE_CLASS
 public:
  // The process's controller, without a reference for the caller.
  static KVOSketcherSettingCtrl* Instance();

 private:
  KVOSketcherSettingCtrl();
};
