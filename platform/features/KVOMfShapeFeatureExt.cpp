/*
 * Tells what a shape feature consumes by reading its attributes at each call: the incoming result
 * from "MainInput", the features used from "Profile" and "Inputs".
 */
#include "KVOMfShapeFeatureExt.h"

#include "KVOIMfBRep.h"
#include "KVOMfModel.h"

KVO_IMPLEMENT_EXTENSION(KVOMfShapeFeatureExt, CodeExtension, KVOBaseUnknown, "MechanicalShapeFeature")
KVO_BOA(KVOIShapeFeatureBody, KVOMfShapeFeatureExt)
KVO_BOA(KVOIShapeFeatureProperties, KVOMfShapeFeatureExt)

KVOISpecObject_var KVOMfShapeFeatureExt::GetResultIN() {
  return KVOISpecObject_var(static_cast<KVOISpecObject*>(Feature()->GetFeatureAttr("MainInput")));
}

int KVOMfShapeFeatureExt::HasInputResult() {
  return Feature()->GetFeatureAttr("MainInput") ? 1 : 0;
}

HRESULT KVOMfShapeFeatureExt::GetUsedFeatures(KVOListValKVOISpecObject_var& features) {
  // Profile features come before inputs. Duplicates are kept, so a feature named in both
  // attributes is appended twice.
  for (const char* name : {"Profile", "Inputs"})
    for (KVOSpecFeature* f : Feature()->GetFeatureListAttr(name))
      features.Append(KVOISpecObject_var(static_cast<KVOISpecObject*>(f)));
  return S_OK;
}

HRESULT KVOMfShapeFeatureExt::GetPolarity(KVOString& polarity) {
  polarity = KVOMfModel::GetPolarity(Feature());
  return S_OK;
}

int KVOMfShapeFeatureExt::IsAContextualFeature() {
  KVOSpecFeature* f = Feature();
  // The scan covers all attributes, not just the two that GetUsedFeatures reads, and stops at the
  // first B-Rep feature.
  for (const KVOSpecAttribute& a : f->GetAttributes())
    for (KVOSpecFeature* input : f->GetFeatureListAttr(a.name))
      if (KVOIMfBRep_var(static_cast<KVOISpecObject*>(input))) return 1;
  return 0;
}
