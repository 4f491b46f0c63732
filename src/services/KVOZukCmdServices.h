#pragma once
// Parts whose reorder is being undone, followed weakly. A null handle does nothing and tests false.
#include "KVOHandle.h"
#include "KVOInterface.h"

class KVO_EXPORT KVOZukCmdServices {
 public:
  static void AddPartBeforeUndoReorder(const KVOBaseUnknown_var& part);
  static void ReleasePartAfterUndoReorder(const KVOBaseUnknown_var& part);
  static int IsPartOnUndoReorder(const KVOBaseUnknown_var& part);
};
