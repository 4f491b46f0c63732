#pragma once
// Several notifications dispatched as one; each is delivered in the order added.
#include <vector>

#include "KVOHandle.h"
#include "KVONotification.h"

class KVOSOVisuEvents : public KVONotification {
  KVO_DECLARE_CLASS
 public:
  KVOSOVisuEvents() = default;
  void AddEvent(KVONotification* notification);
  int GetNbEvents() const { return static_cast<int>(_events.size()); }
  // From 1; no reference added.
  KVONotification* GetEvent(int index) const;

 private:
  std::vector<KVOClassHandle<KVONotification>> _events;
};
