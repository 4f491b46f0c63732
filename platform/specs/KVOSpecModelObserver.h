#pragma once
// What the model built on the specifications hears of their changes, so that it can report them and
// keep its own state (the current feature) and compute features. A container is given one by the
// document that owns it; a feature without a container tells no one.
class KVOSpecFeature;

class KVOBaseUnknown;

class KVOSpecModelObserver {
 public:
  virtual ~KVOSpecModelObserver() = default;

  virtual void Created(KVOSpecFeature* feature) = 0;
  virtual void Renamed(KVOSpecFeature* feature) = 0;
  virtual void ShowChanged(KVOSpecFeature* feature, int hidden) = 0;
  virtual void Appended(KVOSpecFeature* father, KVOSpecFeature* child) = 0;
  virtual void Removed(KVOSpecFeature* father, KVOSpecFeature* child) = 0;
  // Before the feature and its subtree start to leave the model.
  virtual void BeforeRemove(KVOSpecFeature* feature) = 0;
  virtual void Deleted(KVOSpecFeature* feature) = 0;
  // Brings the feature up to date with what it is built from.
  virtual void Update(KVOSpecFeature* feature) = 0;
  // The object that keeps the feature's model, with one reference for the caller; null when none does.
  virtual KVOBaseUnknown* Owner(KVOSpecFeature* feature) = 0;
};
