#pragma once
// Redraws of an object's tree nodes. The tree's nodes subscribe to the redraw event of the objects
// they show (GetRedrawNotification names it); each redraw operation dispatches it on the object with a
// KVORedrawNotification that says what to redraw. The first three operations subscribe the redraw
// object to the events of other objects (CBRedraw fits any event) and end those subscriptions; the
// fourth gives the object's own callback manager.
#include "KVOCallbackManager.h"
#include "KVOInterface.h"

#define KVOIRedrawEvent_METHODS(M)                                                                   \
  M(KVOCallback, AddEventCallback,                                                                   \
    (KVOBaseUnknown * publisher, KVOCallbackEvent event, KVOSubscriberMethod method,                 \
     KVOSubscriberData data),                                                                        \
    (publisher, event, method, data), )                                                              \
  M(void, RemoveEventCallbacksOn, (KVOBaseUnknown * publisher, KVOCallbackEvent event),              \
    (publisher, event), )                                                                            \
  M(void, RemoveEventCallbacks, (KVOBaseUnknown * publisher), (publisher), )                         \
  M(KVOCallbackManager*, GetEventManager, (), (), )                                                  \
  M(KVOCallbackEvent, GetRedrawNotification, (), (), )                                               \
  /* The nodes' looks and their children. */                                                         \
  M(void, Redraw, (), (), )                                                                          \
  /* Redraw, in the form of a callback, to be subscribed to another event. */                        \
  M(void, CBRedraw,                                                                                  \
    (KVOCallbackEvent event, void* publisher, KVONotification* notification, KVOSubscriberData data, \
     KVOCallback callback),                                                                          \
    (event, publisher, notification, data, callback), )                                              \
  M(void, RedrawParent, (), (), )                                                                    \
  /* The nodes' looks only. */                                                                       \
  M(void, RedrawNodeVisu, (), (), )                                                                  \
  M(void, RedrawChildren, (), (), )                                                                  \
  M(void, RedrawChildrenVisu, (), (), )
KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIRedrawEvent, KVOBaseUnknown)
