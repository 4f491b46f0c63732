/*
 * Lists a geometrical set's children by one of two routes: an ordered set is read through
 * KVOGofToolForVisu, any other takes the inherited listing of direct children.
 */
#include "KVOHYXToolHierarchy.h"

#include <memory>

#include "KVOGofSetServices.h"
#include "KVOGofToolForVisu.h"
#include "KVOMfViewDefs.h"

KVO_IMPLEMENT_EXTENSION(KVOHYXToolHierarchy, DataExtension, KVOGenericToolHierarchy, "HYXTool", "HybridBody")
KVO_BOA(KVOIVisuHierarchy, KVOHYXToolHierarchy)

HRESULT KVOHYXToolHierarchy::GetChildren(KVOPrtSpecObjectIterator*& children) {
  KVOBaseUnknown* set = ExtendedObject();
  if (KVOGofSetServices::IsAnOrderedSet(set) != S_OK) return KVOGenericToolHierarchy::GetChildren(children);
  children = nullptr;
  KVOListValKVOBaseUnknown_var visuChildren;
  if (FAILED(KVOGofToolForVisu::GetVisuChildrenForRootLinearBody(set, visuChildren, MfDefault3DView, 1, 1)))
    return E_FAIL;
  auto list = std::make_unique<KVOListValKVOISpecObject_var>();
  // Entries that give no KVOISpecObject are skipped, so the answer can be shorter than what was
  // read, or empty.
  for (int i = 1; i <= visuChildren.Size(); ++i)
    if (KVOISpecObject_var child(visuChildren[i].get()); child) list->Append(child);
  return Answer(list.release(), children);
}
