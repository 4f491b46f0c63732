#pragma once
// The process-wide visualisation mode: 1 normally, 2 while an update or a rebuild runs. Callers that
// set 2 read the mode first and restore it when they end.
#include "KVOInterface.h"
#include "KVOTypes.h"

class KVOWoxVisuManageInternal;

class KVO_EXPORT KVOWoxVisuManage {
 public:
  enum VisuMode { Normal = 1, Rebuild = 2 };

  // Makes the instance (mode 1) on the first call; it lives until the library is unloaded.
  static KVOWoxVisuManageInternal* GetIt();
  // Does nothing while no instance exists.
  static void SetVisuMode(VisuMode mode);

 protected:
  static KVOWoxVisuManageInternal* _it;
};
