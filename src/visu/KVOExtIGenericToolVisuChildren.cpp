/*
 * Gives an object's visualisation children by asking KVOGofToolForVisu with the caller's view, and
 * hands them over in a newly allocated list.
 */
#include "KVOExtIGenericToolVisuChildren.h"

#include <memory>

#include "KVOGofToolForVisu.h"
#include "KVOUILevelManager.h"

KVO_IMPLEMENT_CLASS(KVOExtIGenericToolVisuChildren, Implementation, KVOExtIVisuChildren)

KVOExtIGenericToolVisuChildren::KVOExtIGenericToolVisuChildren() = default;
KVOExtIGenericToolVisuChildren::~KVOExtIGenericToolVisuChildren() = default;

HRESULT KVOExtIGenericToolVisuChildren::GetChildrenToVisualizeUnderMyRep(
    KVOListValKVOBaseUnknown_var** children, const KVOUnicodeString& view) {
  if (KVOUILevelManager::IsActive(KVOUILevelManager::NEW_VISUCHILDREN) || !children) return E_FAIL;
  DropList(children);
  // Held here until the read succeeds, so a failure frees the list and hands nothing over.
  auto list = std::make_unique<KVOListValKVOBaseUnknown_var>();
  if (FAILED(KVOGofToolForVisu::GetVisuChildren(ExtendedObject(), *list, view, 1))) return E_FAIL;
  *children = list.release();
  return S_OK;
}
