#include "KVOWoxVisuManage.h"

#include "KVOCallOnExit.h"
#include "KVOWoxVisuManageInternal.h"

KVOWoxVisuManageInternal* KVOWoxVisuManage::_it = nullptr;

KVOWoxVisuManageInternal* KVOWoxVisuManage::GetIt() {
  // Freed when the library is unloaded, or it would leak at each unload; a rebuilding caller that
  // restores the mode afterwards finds no instance, which SetVisuMode allows.
  static KVOCallOnExit freeAtUnload([] {
    delete _it;
    _it = nullptr;
  });
  if (!_it) _it = new KVOWoxVisuManageInternal;
  return _it;
}

void KVOWoxVisuManage::SetVisuMode(VisuMode mode) {
  if (_it) _it->SetVisuMode(mode);
}
