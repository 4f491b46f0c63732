/*
 * Turns calls that answer by result code and raw pointer into handles and flags: a failure becomes
 * null or false, and references handed over go straight into a handle. The functions can be
 * chained, as null input is accepted: CurrentVisuIID gives the interface for VisuOf, and
 * PartInfrastructureSettings the handle for IsOn.
 */
#include "KVOWoxObjectQueries.h"

#include <cstring>

#include "KVOEnvSwitch.h"
#include "KVOGofSetServices.h"
#include "KVOI3DGeoVisu.h"
#include "KVOIMf3DBehavior.h"
#include "KVOInstantiateComponent.h"
#include "KVOMetaClass.h"
#include "KVOMfViewDefs.h"
#include "KVOVisuIIDRegistry.h"
#include "KVOWoxMultiViewer.h"
#include "KVOWoxVisuTree.h"

namespace KVOWoxObjectQueries {
bool Answers(KVOBaseUnknown* object, const IID& iid) {
  void* out = nullptr;
  if (!object || object->QueryInterface(iid, &out) != S_OK || !out) return false;
  // The interface is known only by its identifier, so the raw pointer is converted before the
  // handle takes the reference and releases it on return.
  KVOBaseUnknown_var held;
  held.Attach(KVOUnknownOfInterface(iid, out));  // the query's reference
  return true;
}

KVOISpecObject_var VisuParentOf(KVOBaseUnknown* object) {
  KVOISpecObject* parent = nullptr;
  KVOISpecObject_var result;
  if (SUCCEEDED(KVOWoxVisuTree::GetVisuParent(object, parent, MfUnsetView, nullptr)))
    result.Attach(parent);  // handed over by the visualisation tree
  return result;
}

KVOISpecObject_var FatherOf(KVOBaseUnknown* object) {
  KVOISpecObject_var spec(object), father;
  if (spec) father.Attach(spec->GetFather());  // GetFather hands over one reference
  return father;
}

bool IsExactly(KVOBaseUnknown* object, const char* lateType) {
  KVOBaseUnknown* impl = object ? object->GetImpl(1) : nullptr;
  KVOMetaClass* meta = impl ? impl->GetMetaObject() : nullptr;
  return meta && lateType && !std::strcmp(meta->GetName(), lateType);
}

bool IsSolidSet(KVOBaseUnknown* object) {
  return object && KVOGofSetServices::IsASolidSet(object) == S_OK;
}

// Not the opposite of IsSolidSet: a null object, or a result other than S_OK and S_FALSE, makes
// both answer false.
bool IsNotSolidSet(KVOBaseUnknown* object) {
  return object && KVOGofSetServices::IsASolidSet(object) == S_FALSE;
}

bool IsSurfaceSet(KVOBaseUnknown* object) {
  return object && KVOGofSetServices::IsASurfaceSet(object, 0) == S_OK;
}

bool IsASolid(KVOBaseUnknown* object) {
  KVOIMf3DBehavior_var behaviour(object);
  return behaviour && SUCCEEDED(behaviour->IsASolid());
}

bool IsAShape(KVOBaseUnknown* object) {
  KVOIMf3DBehavior_var behaviour(object);
  return behaviour && SUCCEEDED(behaviour->IsAShape());
}

// Null is the same as nothing, not even another null, so callers can compare two lookups that both
// failed without a false match.
bool Same(KVOBaseUnknown* a, KVOBaseUnknown* b) {
  return a && b && a->IsEqual(b);
}

bool KeepBooleanInPath() {
  static KVOEnvSwitch keep("KVOWoxKeepBoolenInPath");
  return keep.IsSet();
}

IID CurrentVisuIID() {
  IID iid = IID_KVOI3DGeoVisu;
  // The default is put back after a failure, in case the call wrote to iid before it failed.
  if (FAILED(KVOWoxMultiViewer::GetCurrentVisuIID(iid))) iid = IID_KVOI3DGeoVisu;
  return iid;
}

KVOIVisu_var VisuOf(KVOBaseUnknown* object, const IID& visuIID) {
  KVOIVisu_var visu;
  if (object) visu.Attach(KVOVisuIIDRegistry::QueryVisu(object, visuIID));  // handed over with one reference
  return visu;
}

KVOIDruPartInfrastructureSettingAtt_var PartInfrastructureSettings() {
  void* out = nullptr;
  KVOIDruPartInfrastructureSettingAtt_var settings;
  if (KVOInstantiateComponent("KVOZukPartInfrastructureSettingCtrl", IID_KVOIDruPartInfrastructureSettingAtt,
                              &out) == S_OK)
    settings.Attach(static_cast<KVOIDruPartInfrastructureSettingAtt*>(out));  // takes over the reference
  return settings;
}

// The getter comes as a pointer to member, so one function serves any setting with this signature.
// A value counts as on when it is not 0.
bool IsOn(const KVOIDruPartInfrastructureSettingAtt_var& settings, SettingRead read) {
  unsigned char value = 0;
  return settings && SUCCEEDED((settings.get()->*read)(value)) && value != 0;
}
}  // namespace KVOWoxObjectQueries
