/*
 * Joins the dispatchers of a parent and its children, and hands a dispatched notification to the
 * vis manager together with the dispatcher it starts from.
 */
#include "KVOExtIModelEvents.h"

#include "KVOVisManager.h"

KVO_IMPLEMENT_CLASS(KVOExtIModelEvents, Implementation, KVOBaseUnknown)

HRESULT KVOExtIModelEvents::Dispatch(KVONotification& notification) {
  return KVOVisManager::GetVisManager()->Deliver(notification, &_dispatcher);
}

namespace {
KVONotificationDispatcher* DispatcherOf(KVOBaseUnknown* object) {
  KVOIModelEvents_var events(object);
  return events ? events->GetDispatcher() : nullptr;
}
}  // namespace

HRESULT KVOExtIModelEvents::ConnectTo(KVOBaseUnknown* child) {
  if (!child) return E_INVALIDARG;
  KVONotificationDispatcher* d = DispatcherOf(child);
  if (!d) return E_FAIL;
  // The link is made on the child's dispatcher with ours as target: notifications climb from child
  // to parent, not down.
  d->ConnectTo(&_dispatcher);
  return S_OK;
}

HRESULT KVOExtIModelEvents::DeconnectFrom(KVOBaseUnknown* child) {
  if (!child) return E_INVALIDARG;
  KVONotificationDispatcher* d = DispatcherOf(child);
  if (!d) return E_FAIL;
  d->DeconnectFrom(&_dispatcher);
  return S_OK;
}
