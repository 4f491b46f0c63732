#pragma once
// The feature modeler's ear on the specifications of a document: changes go to the objects' notifiers,
// a removal first moves the part's current feature away, an update runs the update engine.
#include "KVOSpecModelObserver.h"

class KVOMfModelObserver : public KVOSpecModelObserver {
 public:
  void Created(KVOSpecFeature* feature) override;
  void Renamed(KVOSpecFeature* feature) override;
  void ShowChanged(KVOSpecFeature* feature, int hidden) override;
  void Appended(KVOSpecFeature* father, KVOSpecFeature* child) override;
  void Removed(KVOSpecFeature* father, KVOSpecFeature* child) override;
  void BeforeRemove(KVOSpecFeature* feature) override;
  void Deleted(KVOSpecFeature* feature) override;
  void Update(KVOSpecFeature* feature) override;
  // The feature's document.
  KVOBaseUnknown* Owner(KVOSpecFeature* feature) override;
};
