#pragma once
// Small model objects for the frame tests: "FrmTestShape" objects show a surfacic rep through
// KVOI3DGeoVisu; "FrmTestPlain" ones have no visualisation.
#include <string>
#include <vector>

#include "KVOCallbackManager.h"
#include "KVOEventSubscriber.h"
#include "KVOObject.h"

class KVONotification;

KVOBaseUnknown* NewFrmShape();
KVOBaseUnknown* NewFrmPlain();

// Records every callback it receives as "event" or "event:detail".
class FrmEventLog : public KVOEventSubscriber {
 public:
  void Listen(KVOBaseUnknown* publisher, KVOCallbackEvent event);
  void OnEvent(KVOCallbackEvent event, void* publisher, KVONotification* notification, KVOSubscriberData data,
               KVOCallback callback);
  std::vector<std::string> lines;
};
