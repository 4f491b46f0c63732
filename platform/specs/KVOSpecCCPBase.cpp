/*
 * Collects features with their descendants for a removal and then removes them. AddRemovalBoundary
 * fills the list that RemoveListed works through, and the removal itself is left to each feature.
 */
#include "KVOSpecCCPBase.h"

#include "KVOSpecFeature.h"

KVOListPtrKVOFormat KVOSpecCCPBase::RemoveFormats() {
  KVOListPtrKVOFormat formats;
  if (const KVOFormat* f = SpecBindNativeFormat("KVOSpecFormat")) formats.Append(f);
  return formats;
}

void KVOSpecCCPBase::AddRemovalBoundary(KVOSpecFeature* feature, KVOListValKVOBaseUnknown_var& toFill) {
  if (!feature || feature->IsNull()) return;
  std::vector<KVOSpecFeature*> stack{feature};
  while (!stack.empty()) {
    KVOSpecFeature* f = stack.back();
    stack.pop_back();
    KVOBaseUnknown_var entry(static_cast<KVOISpecObject*>(f));
    // Only the entry is skipped when already listed; its children are still visited, since some of
    // them may be missing from the list.
    if (toFill.Locate(entry) < 1) toFill.Append(entry);
    const std::vector<KVOSpecFeature*>& children = f->GetChildren();
    stack.insert(stack.end(), children.rbegin(), children.rend());
  }
}

int KVOSpecCCPBase::RemoveListed(const KVOListValKVOBaseUnknown_var& toRemove) {
  // A copy: a removal tells the feature's subscribers, who may change the caller's list.
  const KVOListValKVOBaseUnknown_var held(toRemove);
  int all = 1;
  for (int i = 1; i <= held.Size(); ++i) {
    KVOSpecFeature* f = KVOSpecFeature::From(held[i].get());
    if (!f) {
      all = 0;
      continue;
    }
    // For a parent listed before its child, the parent's removal takes the child along; the handle
    // in the copy keeps the child alive, and its own remove then does nothing.
    f->remove(0);
    if (!f->IsNull()) all = 0;
  }
  return all;
}
