#pragma once
// Shows what the check engine collected while a command ran: at the end of each command of the layout
// current when the library was loaded, the engine's messages, if any, open the modeler checker. It
// watches only when events were registered with the engine at load, and leaves the layout it watches
// when the library is unloaded, or when that layout goes first.
#include "KVOEventSubscriber.h"
#include "KVOInterface.h"

class KVO_EXPORT KVOCheckEngineWatcher : public KVOEventSubscriber {
 public:
  KVOCheckEngineWatcher();
  ~KVOCheckEngineWatcher() override;

  // 0 while it watches no layout.
  KVOCallback GetSubscription() const { return _subscription; }
  void OnCommandEnd(KVOCallbackEvent, void*, KVONotification*, KVOSubscriberData, KVOCallback callback);

 private:
  KVOCallback _subscription = 0;
};
