#include "KVOWoxVisuManage.h"

#include "KVOWoxVisuManageInternal.h"

KVOWoxVisuManageInternal* KVOWoxVisuManage::_it = nullptr;

KVOWoxVisuManageInternal* KVOWoxVisuManage::GetIt() {
  // Never destroyed: rebuilding callers may still restore the mode while the process ends.
  if (!_it) _it = new KVOWoxVisuManageInternal;
  return _it;
}

void KVOWoxVisuManage::SetVisuMode(VisuMode mode) {
  if (_it) _it->SetVisuMode(mode);
}
