/*
 * Answers the child-list queries for classes that have nothing to list: each operation hands the
 * caller's pointers to DropList before it returns E_FAIL, so a caller that ignores the result
 * meets null and not a stale list.
 */
#include "KVOExtIVisuChildren.h"

KVO_IMPLEMENT_CLASS(KVOExtIVisuChildren, Implementation, KVOBaseUnknown)

void KVOExtIVisuChildren::DropList(KVOListValKVOBaseUnknown_var** list) {
  if (!list || !*list) return;
  // The list must have been allocated with new, since ownership ends here.
  delete *list;
  *list = nullptr;
}

HRESULT KVOExtIVisuChildren::GetChildrenToVisualizeBeforeAndAfterMyRep(KVOListValKVOBaseUnknown_var** before,
                                                                       KVOListValKVOBaseUnknown_var** after,
                                                                       const KVOUnicodeString&) {
  // If both arguments are the same pointer, the second call finds null and does nothing.
  DropList(before);
  DropList(after);
  return E_FAIL;
}

HRESULT KVOExtIVisuChildren::GetChildrenToVisualizeUnderMyRep(KVOListValKVOBaseUnknown_var** children,
                                                              const KVOUnicodeString&) {
  DropList(children);
  return E_FAIL;
}

HRESULT KVOExtIVisuChildren::GetAggregatedConstraintsAndParameters(KVOListValKVOBaseUnknown_var** list,
                                                                   const KVOUnicodeString&) {
  DropList(list);
  return E_FAIL;
}
