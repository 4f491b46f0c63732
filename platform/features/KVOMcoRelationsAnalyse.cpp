/*
 * Lists features that are not up to date by walking the specification tree, down through children
 * or up through fathers. Both directions leave the test to AppendIfOutOfDate, and the element
 * asked about is itself never listed.
 */
#include "KVOMcoRelationsAnalyse.h"

#include <vector>

#include "KVOSpecFeature.h"

namespace {
void AppendIfOutOfDate(KVOListValKVOBaseUnknown_var& list, KVOSpecFeature* f, const char* typeName) {
  KVOBaseUnknown* object = static_cast<KVOISpecObject*>(f);
  if (!f->IsUpToDate() && KVOSpecFeature::Matches(object, typeName)) list.Append(KVOBaseUnknown_var(object));
}

// Pre-order without recursion: a body holds as many features as the part is long.
KVOListValKVOBaseUnknown_var Below(KVOBaseUnknown* element, const char* typeName) {
  KVOListValKVOBaseUnknown_var found;
  KVOSpecFeature* top = KVOSpecFeature::From(element);
  if (!top) return found;
  // Children go on the stack in reverse so that they come off in model order: for A (holding A1)
  // and B, the stack is B, A, then B, A1, which visits A, A1, B.
  std::vector<KVOSpecFeature*> work(top->GetChildren().rbegin(), top->GetChildren().rend());
  while (!work.empty()) {
    KVOSpecFeature* f = work.back();
    work.pop_back();
    AppendIfOutOfDate(found, f, typeName);
    // Children are walked even when their father is up to date or of another type.
    work.insert(work.end(), f->GetChildren().rbegin(), f->GetChildren().rend());
  }
  return found;
}
}  // namespace

KVOListValKVOBaseUnknown_var KVOMcoRelationsAnalyse::GetAllNotUpdatedChildren(KVOBaseUnknown* part,
                                                                              const char* typeName) {
  return Below(part, typeName);
}

KVOListValKVOBaseUnknown_var KVOMcoRelationsAnalyse::GetNotUpdatedAggregatedElements(
    KVOBaseUnknown* element) {
  return Below(element, nullptr);
}

KVOListValKVOBaseUnknown_var KVOMcoRelationsAnalyse::GetAllNotUpdatedParents(KVOBaseUnknown* element,
                                                                             const char* typeName) {
  KVOListValKVOBaseUnknown_var found;
  KVOSpecFeature* f = KVOSpecFeature::From(element);
  // An up-to-date father is left out but does not end the climb.
  for (KVOSpecFeature* father = f ? f->GetFatherFeature() : nullptr; father;
       father = father->GetFatherFeature())
    AppendIfOutOfDate(found, father, typeName);
  return found;
}
