/*
 * Takes a snapshot of a feature's subtree before the deletion, then puts it back or deletes it
 * again on demand. The constructor walks the tree and stores positions, results and references by
 * number. Undo checks everything first, readmits all the features, relinks the references, and
 * only then attaches each feature to its father. Redo needs the deleted feature back in the
 * container, so it follows an Undo.
 */
#include "KVOFeatureDeletionRecord.h"

#include <algorithm>
#include <unordered_set>

#include "KVODocument.h"
#include "KVOMfModel.h"
#include "KVOSpecContainer.h"
#include "KVOSpecFeature.h"
#include "KVOSpecModelObserver.h"

KVO_IMPLEMENT_CLASS(KVOFeatureDeletionRecord, Implementation, KVOUndoRecord)

KVOFeatureDeletionRecord::KVOFeatureDeletionRecord(KVOSpecFeature* feature)
    : _container(feature->GetContainer()),
      _father(feature->GetFatherFeature()),
      _current(KVOMfModel::GetCurrentFeature(KVOMfModel::PartOfContainer(feature->GetContainer()))) {
  // Each feature with its place among its father's children: only the deleted one's is searched for.
  const auto& siblings = feature->GetFatherFeature()->GetChildren();
  // Positions count from 1, so a feature found at index 2 among its siblings gets 3.
  std::vector<std::pair<KVOSpecFeature*, int>> stack{
      {feature,
       static_cast<int>(std::find(siblings.begin(), siblings.end(), feature) - siblings.begin()) + 1}};
  while (!stack.empty()) {
    auto [f, position] = stack.back();
    stack.pop_back();
    Kept kept{KVOClassHandle<KVOSpecFeature>(f),
              f->GetFatherFeature(),
              position,
              KVOBaseUnknown_var(f->GetResult()),
              {}};
    for (const KVOSpecAttribute& a : f->GetAttributes())
      if (!a.refs.empty()) kept.references.emplace_back(a.name, a.refs);
    _kept.push_back(std::move(kept));
    // The first child on top, so that siblings come back in their order.
    const auto& children = f->GetChildren();
    // With children A and B, B is pushed with 2, then A with 1. A and all that is under it are
    // kept before B, so Undo adds at position 1 before position 2.
    for (int i = static_cast<int>(children.size()); i >= 1; --i) stack.emplace_back(children[i - 1], i);
  }
}

KVOFeatureDeletionRecord::~KVOFeatureDeletionRecord() = default;

HRESULT KVOFeatureDeletionRecord::Undo() {
  KVOSpecContainer* container = _container.get();
  if (!container->GetDocument() || _father->GetContainer() != container) return E_FAIL;
  if (std::any_of(_kept.begin(), _kept.end(), [container](const Kept& k) {
        return k.feature->GetContainer() || container->Find(k.feature->GetId());
      }))
    return E_FAIL;
  // All are readmitted before any reference is linked, because kept features may designate one
  // another and Find has to return them.
  for (Kept& k : _kept) {
    container->Readmit(k.feature.get());
    k.feature->SetResult(k.result.get());
  }
  // What they designated, and what designated them: the features that stayed kept the numbers.
  std::unordered_set<unsigned> ids;
  for (const Kept& k : _kept) {
    ids.insert(k.feature->GetId());
    for (const auto& [name, refs] : k.references) {
      k.feature->FindAttribute(name)->refs = refs;
      for (unsigned id : refs) k.feature->LinkReference(container->Find(id));
    }
  }
  for (KVOSpecFeature* other : container->AllFeatures()) {
    // The restored features had their own references linked in the loop above.
    if (ids.count(other->GetId())) continue;
    for (const KVOSpecAttribute& a : other->GetAttributes())
      for (unsigned id : a.refs)
        if (ids.count(id)) other->LinkReference(container->Find(id));
  }
  // The list has fathers first, so a father is attached again before its children are added to it.
  for (const Kept& k : _kept) {
    if (KVOSpecModelObserver* observer = container->GetObserver()) observer->Created(k.feature.get());
    k.father->AddChild(static_cast<KVOISpecObject*>(k.feature.get()), k.position);
  }
  // The former current feature may be one of those just readmitted; one that has left the
  // container since is not made current again.
  if (_current && _current->GetContainer() == container)
    KVOMfModel::SetCurrentFeature(KVOMfModel::PartOfContainer(container), _current.get());
  return S_OK;
}

HRESULT KVOFeatureDeletionRecord::Redo() {
  KVOSpecFeature* deleted = _kept.front().feature.get();
  if (deleted->GetContainer() != _container.get()) return E_FAIL;
  deleted->remove(0);
  // Success is judged by the feature having left its container.
  return deleted->GetContainer() ? E_FAIL : S_OK;
}

std::string KVOFeatureDeletionRecord::Describe() const {
  return "delete " + _kept.front().feature->GetMessageName();
}

KVOBaseUnknown* KVOFeatureDeletionRecord::GetDocument() const {
  KVODocument* document = _container->GetDocument();
  return document ? static_cast<KVOIProviders*>(document) : nullptr;
}

void KVOFeatureDeletionRecord::ListDeletedObjects(KVOListValKVOBaseUnknown_var& objects) const {
  for (const Kept& k : _kept)
    objects.Append(KVOBaseUnknown_var(static_cast<KVOISpecObject*>(k.feature.get())));
}
