#pragma once
// The controller of the visualisation lives of one part container. The lives form a doubly linked list
// threaded through them, the last one added first; the controller keeps its first life, and beside the
// list the lives found under each visualisation parent, so that the removal of a feature reaches the
// lives shown under it without a walk of the whole list.
#include <map>
#include <unordered_map>

#include "KVOEventSubscriber.h"
#include "KVOIWoxVisuLife.h"
#include "KVOInterface.h"

class KVOEWoxVisuLife;

class KVO_EXPORT KVOEWoxVisuLifeControler : public KVOEventSubscriber {
  KVO_DECLARE_CLASS
 public:
  KVOEWoxVisuLifeControler() = default;
  ~KVOEWoxVisuLifeControler() override = default;
  KVOEWoxVisuLifeControler(const KVOEWoxVisuLifeControler&) = delete;
  KVOEWoxVisuLifeControler& operator=(const KVOEWoxVisuLifeControler&) = delete;

  // KVOIWoxVisuLifeControler.
  void Init();
  void SetFirstVisuLife(KVOIWoxVisuLife* life);
  int AddVisuLife(KVOIWoxVisuLife* life);

  // No reference added; null when the list is empty.
  KVOEWoxVisuLife* GetFirstVisuLife() const { return _first; }
  // 1 container removal, 2 removal by cut and paste.
  unsigned GetSubscriptions() const { return _subscriptions; }

  // The life's parent is about to change or to go, and has changed: the lives under each parent follow.
  void Unindex(KVOEWoxVisuLife* life);
  void Index(KVOEWoxVisuLife* life);

 private:
  void OnRemoveContainer(KVOCallbackEvent, void*, KVONotification*, KVOSubscriberData, KVOCallback);
  // The sender is the removed object.
  void OnMechanicalRemove(KVOCallbackEvent, void* removed, KVONotification*, KVOSubscriberData, KVOCallback);

  unsigned _subscriptions = 0;
  KVOEWoxVisuLife* _first = nullptr;
  unsigned long long _lastStamp = 0;
  // By parent, the lives in the order of their stamps: the list's order is by decreasing stamp.
  std::unordered_map<KVOBaseUnknown*, std::map<unsigned long long, KVOEWoxVisuLife*>> _byParent;
};
