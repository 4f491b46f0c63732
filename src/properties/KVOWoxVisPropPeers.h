#pragma once
// The two services of the visualisation rules that the vis properties call through a replaceable
// entry: the wake-up after a show or layer change, and the owner that a linear body designates. Tests
// plug in their own entries to watch the calls.
#include "KVOHandle.h"
#include "KVOInterface.h"

struct KVO_EXPORT KVOWoxVisPropPeers {
  // The show or layer of the object changed (mode 1).
  using WakeUpFn = void (*)(KVOBaseUnknown* object, int mode);
  // The owner the linear body designates for the element (kind 1 solid, 0 surface); negative when the
  // linear body refuses the element.
  using LinearBodyOwnerFn = HRESULT (*)(KVOBaseUnknown* element, KVOBaseUnknown_var& owner, int kind);

  static WakeUpFn wakeUpOnModifyShowAttribute;
  static LinearBodyOwnerFn getOwnerForVisProperties;

  // Puts the library's own entries back.
  static void Reset();
};
