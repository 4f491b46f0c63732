#pragma once
// The editor's header manager, one per editor (a data extension of the editor). It never refreshes
// at once: binding a part and the part's command-availability event only mark it out of date.
#include "KVOEventSubscriber.h"
#include "KVOIPrtPart.h"

class KVO_EXPORT KVOZOLTCmdHeaderManager : public KVOEventSubscriber {
  KVO_DECLARE_CLASS
 public:
  KVOZOLTCmdHeaderManager() = default;
  ~KVOZOLTCmdHeaderManager() override;

  // Drops the subscription to the bound part; a part given (as KVOIPrtPart) becomes the bound part,
  // marks the manager out of date and is subscribed to. A null part leaves the bound part as it is.
  void SetPart(KVOBaseUnknown_var part);
  // Least form: lacks the header list, the flag records and the idle call that would run it; it only
  // clears the mark, once the bound part has a current feature.
  void Refresh();

  int IsOutOfDate() const { return _needsRefresh; }

 private:
  void OnCommandAvailability(KVOCallbackEvent event, void* publisher, KVONotification* notification,
                             KVOSubscriberData data, KVOCallback callback);

  int _needsRefresh = 0;
  KVOIPrtPart_var _part;
};
