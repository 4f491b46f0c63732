#pragma once
// Publishes parameters: runs a visitor over the object's children (recursively when the flag is 1).
#include "KVOInterface.h"

#define KVOIParmPublisher_METHODS(M) \
  M(HRESULT, VisitChildren, (KVOBaseUnknown * visitor, int recursive), (visitor, recursive), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIParmPublisher, KVOBaseUnknown)
