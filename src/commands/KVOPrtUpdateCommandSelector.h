#pragma once
// The command selector that hosts the update error panel while it is open, in place of the frame's
// default selector, and gives that selector back when the panel closes.
#include "KVOInterface.h"
#include "KVOTypes.h"

class KVO_EXPORT KVOPrtUpdateCommandSelector {
 public:
  // Closes the update error panel of an earlier run: E_FAIL when none is installed.
  // Least form: no selector is ever installed yet, so there is nothing to give back.
  static HRESULT SetOldSelectorAsDefault();
};
