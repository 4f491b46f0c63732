#pragma once
// The refresh channel of an object. Dispatch delivers a notification to the viewers that listen to
// this object or to any object it is connected into. X->ConnectTo(child) makes what is dispatched on
// the child reach X too.
#include "KVOInterface.h"
#include "KVONotification.h"

class KVONotificationDispatcher;

#define KVOIModelEvents_METHODS(M)                                         \
  M(HRESULT, Dispatch, (KVONotification & notification), (notification), ) \
  M(KVONotificationDispatcher*, GetDispatcher, (), (), )                   \
  M(HRESULT, ConnectTo, (KVOBaseUnknown * child), (child), )               \
  M(HRESULT, DeconnectFrom, (KVOBaseUnknown * child), (child), )           \
  M(HRESULT, Receive, (KVONotification & notification), (notification), )
KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIModelEvents, KVOBaseUnknown)
