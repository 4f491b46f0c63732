#include "KVOSketcherSettingCtrl.h"

KVO_IMPLEMENT_CLASS(KVOSketcherSettingCtrl, Implementation, KVOSysSettingController)

KVOSketcherSettingCtrl::KVOSketcherSettingCtrl()
    : KVOSysSettingController("KVOSketcherSettingCtrl", "SketcherSettings",
                              {{"Grid", true, 0}, {"Snap", true, 0}, {"Spacing", false, 10}}) {}

KVOSketcherSettingCtrl* KVOSketcherSettingCtrl::Instance() {
  static KVOSketcherSettingCtrl* controller = [] {
    auto* c = new KVOSketcherSettingCtrl();
    c->AddRef();  // the process's own reference
    return c;
  }();
  return controller;
}

namespace {
// Made at load time, so that no test or session sees it appear.
const bool kMadeAtLoad = (KVOSketcherSettingCtrl::Instance(), true);
}  // namespace
