/*
 * Answers display questions about bodies and the boolean operations that use them, and resets
 * graphic properties. The operation queries first resolve the object to a feature, and one that
 * resolves to none gives null or 0.
 */
#include "KVOQXServicesForVisu.h"

#include "KVOGofColorOnNodeServices.h"
#include "KVOIVisProperties.h"
#include "KVOKind.h"
#include "KVOMfBasicToolExt.h"
#include "KVOMfModel.h"
#include "KVOSpecFeature.h"

KVOISpecObject_var KVOQXServicesForVisu::GetBooleanOperation(KVOBaseUnknown* object) {
  // Stops at the nearest body: if no operation uses it, the answer is null and outer bodies are
  // not tried.
  for (KVOSpecFeature* f = KVOSpecFeature::From(object); f; f = f->GetFatherFeature())
    if (KVOMfModel::IsBody(f))
      return KVOISpecObject_var(static_cast<KVOISpecObject*>(KVOMfBasicToolExt::OperationOf(f)));
  return NULL_var;
}

int KVOQXServicesForVisu::IsAnOperatedTool(KVOBaseUnknown* object) {
  KVOSpecFeature* f = KVOSpecFeature::From(object);
  // Does not climb, so a feature inside an operated body gives 0 here though GetBooleanOperation
  // finds its operation.
  return f && KVOMfModel::IsBody(f) && KVOMfBasicToolExt::OperationOf(f) ? 1 : 0;
}

int KVOQXServicesForVisu::VisualizeDeactivatedBooleanOperation(KVOBaseUnknown* operation) {
  KVOSpecFeature* f = KVOSpecFeature::From(operation);
  return f && f->IsSubTypeOf("BooleanOperation"_kind) && !f->IsActive() && f->GetFeatureAttr("OperatedBody")
             ? 1
             : 0;
}

int KVOQXServicesForVisu::GetPropagationFromRootBody(KVOBaseUnknown*) {
  return _propagation ? 0 : 1;
}

HRESULT KVOQXServicesForVisu::FindAndDeleteVisProperties(KVOBaseUnknown* feature) {
  KVOIVisProperties_var properties(feature);
  if (!properties) return E_FAIL;
  // Resets each geometry type in turn; the outcomes are not checked.
  for (int g = 0; g < KVOVPGeomTypeCount; ++g) properties->ResetPropertiesAtt(KVOVPAllPropertyType, g, 0, 0);
  KVOGofColorOnNodeServices::ResetFeatureGraphicProperties(feature, KVOVPAllPropertyType);
  return S_OK;
}
