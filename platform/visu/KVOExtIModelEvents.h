#pragma once
// The adapter base of model events: a dispatcher per object, delivery through the vis manager.
#include "KVOIModelEvents.h"
#include "KVONotificationDispatcher.h"

class KVOExtIModelEvents : public KVOIModelEvents {
  KVO_DECLARE_CLASS
  KVO_OWN_INTERFACES(KVOExtIModelEvents, KVOBaseUnknown, KVOIModelEvents)
 public:
  KVOExtIModelEvents() : _dispatcher(this) {}
  HRESULT Dispatch(KVONotification& notification) override;
  KVONotificationDispatcher* GetDispatcher() override { return &_dispatcher; }
  // E_INVALIDARG for null, E_FAIL when the child has no model events.
  HRESULT ConnectTo(KVOBaseUnknown* child) override;
  HRESULT DeconnectFrom(KVOBaseUnknown* child) override;
  // Called once per delivery that reaches this object; nothing in the base.
  HRESULT Receive(KVONotification&) override { return S_OK; }

 private:
  KVONotificationDispatcher _dispatcher;
};
