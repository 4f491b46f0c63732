#pragma once
// Tells the host of each window its layout makes current, so that a document whose first window opens
// after the document did (from a panel that asks for a name first) is made UI-active then.
#include <functional>

#include "KVOEventSubscriber.h"

class KVOFrmLayout;
class KVOFrmWindow;

class KVOHostWindowWatch : public KVOEventSubscriber {
 public:
  using Told = std::function<void(KVOFrmWindow*)>;
  KVOHostWindowWatch(KVOFrmLayout* layout, Told told);

 private:
  void OnActivated(KVOCallbackEvent, void* publisher, KVONotification*, KVOSubscriberData, KVOCallback);

  Told _told;
};
