/*
 * Turns the inputs a shape feature reports into the list of elements for its edition, ignoring the
 * view name. The list is allocated only once there is an input to put in it.
 */
#include "KVOMfShapeVisuForEdition.h"

#include "KVOIShapeFeatureProperties.h"
#include "KVOListValKVOISpecObject_var.h"

KVO_IMPLEMENT_EXTENSION(KVOMfShapeVisuForEdition, OtherExtension, KVOExtIVisuForEdition,
                        "MechanicalShapeFeature")
KVO_BOA(KVOIVisuForEdition, KVOMfShapeVisuForEdition)

HRESULT KVOMfShapeVisuForEdition::GetElementsForEdition(KVOListValKVOBaseUnknown_var** list,
                                                        const KVOUnicodeString&) {
  if (!list) return E_FAIL;
  // The caller's old list is deleted, so the pointer must be null or come from new.
  delete *list;
  *list = nullptr;
  KVOIShapeFeatureProperties_var properties(ExtendedObject());
  KVOListValKVOISpecObject_var inputs;
  if (!properties || FAILED(properties->GetUsedFeatures(inputs)) || inputs.Size() == 0) return E_FAIL;
  *list = new KVOListValKVOBaseUnknown_var;
  for (int i = 1; i <= inputs.Size(); ++i) (*list)->Append(KVOBaseUnknown_var(inputs[i].get()));
  return S_OK;
}
