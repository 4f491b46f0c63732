/*
 * Takes the list of direct children, filters it in place and passes it on as an iterator.
 */
#include "KVOMechPartHierarchy.h"
#include "KVOKind.h"

#include <memory>

KVO_IMPLEMENT_EXTENSION(KVOMechPartHierarchy, OtherExtension, KVOMechFeatHierarchy, "MechanicalPart")
KVO_BOA(KVOIVisuHierarchy, KVOMechPartHierarchy)

HRESULT KVOMechPartHierarchy::GetChildren(KVOPrtSpecObjectIterator*& children) {
  children = nullptr;
  auto list = std::make_unique<KVOListValKVOISpecObject_var>();
  if (!DirectChildren(*list) || list->Size() == 0) return E_FAIL;
  // Counting down keeps the positions still to be visited valid when an entry is removed.
  for (int i = list->Size(); i >= 1; --i)
    if ((*list)[i] && (*list)[i]->IsAKindOf("PositionedMaterial"_kind)) list->RemovePosition(i);
  return Answer(list.release(), children);
}
