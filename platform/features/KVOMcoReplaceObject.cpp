#include "KVOMcoReplaceObject.h"

#include "KVOIInputDescription.h"

HRESULT KVOMcoReplaceObject::GetPossibleForReplacePath(int, KVOPathElement*& path) {
  path = nullptr;
  return E_FAIL;
}

HRESULT KVOMcoReplaceObject::SetForReplacePath(KVOPathElement*, int) {
  return E_FAIL;
}

int KVOMcoReplaceObject::NumberNotReplacedElements(int) {
  KVOIInputDescription_var description(_feature.get());
  KVOListValKVOISpecObject_var inputs;
  if (description) description->GetListOfInputs(inputs);
  return inputs.Size();
}
