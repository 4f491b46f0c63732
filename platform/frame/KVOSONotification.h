#pragma once
// What changed in a selection set; dispatched on the set under KVOSO::ChangedEvent().
#include "KVOHandle.h"
#include "KVONotification.h"

class KVOSO;

class KVOSONotification : public KVONotification {
  KVO_DECLARE_CLASS
 public:
  enum Change { Added = 1, Removed = 2, Emptied = 3, SeriesEnded = 4 };

  KVOSONotification(KVOSO* set, Change change, KVOBaseUnknown* element);
  ~KVOSONotification() override;

  // Not held: the set dispatches while it lives.
  KVOSO* GetSet() const { return _set; }
  Change GetChange() const { return _change; }
  // The element added or removed; null for Emptied and SeriesEnded.
  KVOBaseUnknown* GetElement() const { return _element.get(); }

 private:
  KVOSO* _set;
  Change _change;
  KVOBaseUnknown_var _element;
};
