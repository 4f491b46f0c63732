#include "KVOMfModelObserver.h"

#include "KVOMfModel.h"
#include "KVOMfNotify.h"
#include "KVOMfUpdateEngine.h"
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
  KVOMfModel::BeforeRemove(feature);
}

void KVOMfModelObserver::Deleted(KVOSpecFeature* feature) {
  KVOMfNotify::Deleted(feature);
}

void KVOMfModelObserver::Update(KVOSpecFeature* feature) {
  KVOMfUpdateEngine::Update(feature);
}
