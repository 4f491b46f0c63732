/*
 * Lists the features in a relation's "Outputs" attribute, adding them to the caller's list without
 * clearing it.
 */
#include "KVOMfRelationExt.h"

KVO_IMPLEMENT_EXTENSION(KVOMfRelationExt, CodeExtension, KVOBaseUnknown, "Relation")
KVO_BOA(KVOICkeRelation, KVOMfRelationExt)

HRESULT KVOMfRelationExt::ListOutputs(KVOListValKVOBaseUnknown_var& outputs) {
  for (KVOSpecFeature* output : Feature()->GetFeatureListAttr("Outputs"))
    outputs.Append(KVOBaseUnknown_var(static_cast<KVOISpecObject*>(output)));
  return S_OK;
}
