#pragma once
// The process-wide switch under which the mechanical-design graphic standard is applied to features
// when they are created. The part document turns it on; nothing turns it off.
#include "KVOInterface.h"

class KVO_EXPORT KVOGraphicStandardAtCreation {
 public:
  static void Activate();
  static int IsActive();
  // Applies the standard's entry for the feature through its document's standard values; does nothing
  // while the switch is off, and reports nothing.
  static void Apply(KVOBaseUnknown* feature);

 private:
  static int _active;
};
