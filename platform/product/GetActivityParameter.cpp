/*
 * Looks up the activity parameter of a feature and reports whether one was found.
 */
#include "GetActivityParameter.h"

#include "KVOSpecFeature.h"

HRESULT GetActivityParameter(KVOISpecAttrAccess* feature, KVOICkeParm_var& parameter) {
  // Cleared first, so a failed lookup never leaves the caller's earlier parameter in place.
  parameter = NULL_var;
  KVOSpecFeature* f = KVOSpecFeature::From(feature);
  if (KVOSpecFeature* held = f ? f->GetFeatureAttr("Activity") : nullptr)
    parameter = static_cast<KVOISpecObject*>(held);
  return parameter ? S_OK : E_FAIL;
}
