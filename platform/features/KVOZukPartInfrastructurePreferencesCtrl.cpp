/*
 * Lists the part-infrastructure preferences with their starting values and change events, and
 * makes the single controller that holds them. Load time, creation by name and direct calls all go
 * through Instance, so they share one object and one set of values.
 */
#include "KVOZukPartInfrastructurePreferencesCtrl.h"

#include "KVOComponentRegistrar.h"

KVO_IMPLEMENT_CLASS(KVOZukPartInfrastructurePreferencesCtrl, Implementation, KVOSysSettingController)
KVO_BOA(KVOIDruPartInfrastructurePreferencesAtt, KVOZukPartInfrastructurePreferencesCtrl)

KVOZukPartInfrastructurePreferencesCtrl::KVOZukPartInfrastructurePreferencesCtrl()
    : KVOSysSettingController("KVOZukPartInfrastructurePreferencesCtrl", RepositoryName(),
                              {{"EditInAssemblyContext", true, 0},
                               {"KeepLinkWithSelection", true, 0},
                               {"ContextualCommandPaths", true, 0},
                               {"DatumMode", false, 0, DatumModeEvent},
                               {"InsertMode", false, 0, InsertModeEvent},
                               {"AddGraph", true, 0, AddGraphEvent},
                               {"SketchList", true, 0, SketchListEvent},
                               {"GridFilter", false, 0, GridFilterEvent},
                               {"Branch", false, 0, BranchEvent},
                               {"C1Branch", false, 0, C1BranchEvent}}) {}

KVOZukPartInfrastructurePreferencesCtrl* KVOZukPartInfrastructurePreferencesCtrl::Instance() {
  // A function-local static is initialised once, on the first call, even when several threads
  // arrive together.
  static KVOZukPartInfrastructurePreferencesCtrl* controller = [] {
    auto* c = new KVOZukPartInfrastructurePreferencesCtrl();
    // Nothing here gives this reference back, so callers that balance their own AddRef and Release
    // cannot destroy the controller.
    c->AddRef();  // the process's own reference
    return c;
  }();
  return controller;
}

namespace {
// Creation by name yields the shared controller, not a new one.
KVOBaseUnknown* Create() {
  return KVOZukPartInfrastructurePreferencesCtrl::Instance();
}
const KVOComponentRegistrar kRegistrar("KVOZukPartInfrastructurePreferencesCtrl", &Create);

// Made at load time, so that no test or session sees it appear.
const bool kMadeAtLoad = (KVOZukPartInfrastructurePreferencesCtrl::Instance(), true);
}  // namespace
