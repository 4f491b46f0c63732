#include "KVOMfModelObserver.h"

#include "KVODocEvents.h"
#include "KVODocument.h"
#include "KVOMfModel.h"
#include "KVOMfNotify.h"
#include "KVOMfUpdateEngine.h"
#include "KVOSpecContainer.h"
#include "KVOSpecFeature.h"

void KVOMfModelObserver::Created(KVOSpecFeature* feature) {
  KVOMfNotify::Created(feature);
}

void KVOMfModelObserver::Renamed(KVOSpecFeature* feature) {
  KVOMfNotify::Modified(feature, KVOQXModifyName);
}

void KVOMfModelObserver::ShowChanged(KVOSpecFeature* feature, int hidden) {
  KVOMfNotify::HideStatus(feature, hidden);
}

void KVOMfModelObserver::Appended(KVOSpecFeature* father, KVOSpecFeature* child) {
  KVOMfNotify::Append(father, child);
}

void KVOMfModelObserver::Removed(KVOSpecFeature* father, KVOSpecFeature* child) {
  KVOMfNotify::Remove(father, child);
}

void KVOMfModelObserver::BeforeRemove(KVOSpecFeature* feature) {
  // Heard while the part's current feature is still the one the deletion moves away, so that an undo
  // brings it back. A feature without father was never in the tree (a creation that failed).
  if (feature->GetFatherFeature() && feature->GetContainer())
    if (KVODocument* document = feature->GetContainer()->GetDocument()) {
      KVOListValKVOBaseUnknown_var deleted;
      deleted.Append(KVOBaseUnknown_var(static_cast<KVOISpecObject*>(feature)));
      KVODocEvents::Dispatch(static_cast<KVOIProviders*>(document), KVODocEvents::FeatureDeletionEvent(),
                             deleted);
    }
  KVOMfModel::BeforeRemove(feature);
}

void KVOMfModelObserver::Deleted(KVOSpecFeature* feature) {
  KVOMfNotify::Deleted(feature);
}

void KVOMfModelObserver::Update(KVOSpecFeature* feature) {
  KVOMfUpdateEngine::Update(feature);
}

KVOBaseUnknown* KVOMfModelObserver::Owner(KVOSpecFeature* feature) {
  KVODocument* document = feature ? feature->GetDocument() : nullptr;
  if (!document) return nullptr;
  KVOBaseUnknown* owner = static_cast<KVOIProviders*>(document);
  owner->AddRef();  // the caller's reference
  return owner;
}
