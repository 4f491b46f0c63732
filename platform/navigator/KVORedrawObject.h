#pragma once
// Adapter of KVOIRedrawEvent: each redraw dispatches the redraw event, with its KVORedrawNotification,
// on the object this stands for (for an extension, its extended object); the tree nodes that show that
// object take it.
#include "KVOEventSubscriber.h"
#include "KVOIRedrawEvent.h"
#include "KVORedrawNotification.h"

class KVORedrawObject : public KVOIRedrawEvent, public KVOEventSubscriber {
  KVO_DECLARE_CLASS
 public:
  KVORedrawObject();
  ~KVORedrawObject() override;

  KVOCallback AddEventCallback(KVOBaseUnknown* publisher, KVOCallbackEvent event, KVOSubscriberMethod method,
                               KVOSubscriberData data) override {
    return AddCallback(publisher, event, method, data);
  }
  void RemoveEventCallbacksOn(KVOBaseUnknown* publisher, KVOCallbackEvent event) override {
    RemoveCallbacksOn(publisher, event);
  }
  void RemoveEventCallbacks(KVOBaseUnknown* publisher) override { RemoveSubscriberCallbacks(publisher); }
  KVOCallbackManager* GetEventManager() override;
  KVOCallbackEvent GetRedrawNotification() override { return KVORedrawNotification::Event(); }

  void Redraw() override { Dispatch(KVORedrawNotification::Node); }
  void CBRedraw(KVOCallbackEvent event, void* publisher, KVONotification* notification,
                KVOSubscriberData data, KVOCallback callback) override;
  void RedrawParent() override { Dispatch(KVORedrawNotification::Parent); }
  void RedrawNodeVisu() override { Dispatch(KVORedrawNotification::NodeVisu); }
  void RedrawChildren() override { Dispatch(KVORedrawNotification::Children); }
  void RedrawChildrenVisu() override { Dispatch(KVORedrawNotification::ChildrenVisu); }

 private:
  void Dispatch(KVORedrawNotification::Kind kind);
};
