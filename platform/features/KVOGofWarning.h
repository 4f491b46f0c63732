#pragma once
// A warning of the modeler about an object (kind 4: its show state changed), sent by
// KVOGofGlobalDispatcher to the listeners of its dispatcher.
#include "KVOHandle.h"
#include "KVONotification.h"

class KVOGofWarning : public KVONotification {
  KVO_DECLARE_CLASS
 public:
  KVOGofWarning(int kind, KVOBaseUnknown* dispatcher) : _kind(kind), _dispatcher(dispatcher) {}
  int GetKind() const { return _kind; }
  KVOBaseUnknown* GetDispatcher() const { return _dispatcher.get(); }

 private:
  int _kind;
  KVOBaseUnknown_var _dispatcher;
};
