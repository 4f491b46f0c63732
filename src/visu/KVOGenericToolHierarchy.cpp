#include "KVOGenericToolHierarchy.h"

#include <memory>

KVO_IMPLEMENT_CLASS(KVOGenericToolHierarchy, Implementation, KVOMechFeatHierarchy)

HRESULT KVOGenericToolHierarchy::GetChildren(KVOPrtSpecObjectIterator*& children) {
  children = nullptr;
  auto list = std::make_unique<KVOListValKVOISpecObject_var>();
  if (!DirectChildren(*list) || list->Size() == 0) return E_FAIL;
  // The transparent and pattern children keep their place; what they hand up comes at the end.
  KVOListValKVOISpecObject_var handedUp, fromOne;
  for (int i = 1; i <= list->Size(); ++i)
    if (SUCCEEDED(GetChildrenForFatherKind((*list)[i], fromOne))) handedUp.Append(fromOne);
  list->Append(handedUp);
  return Answer(list.release(), children);
}
