/*
 * Holds two version and level pairs and a control value, and gives each out only when it is known;
 * both pair getters share one check.
 */
#include "KVOUpgradeContextImpl.h"

namespace {
HRESULT Pair(int version, int level, int* outVersion, int* outLevel) {
  // A half-known pair fails as a whole: version 5 with level 0 gives E_FAIL, and neither output is
  // written.
  if (!version || !level || !outVersion || !outLevel) return E_FAIL;
  *outVersion = version;
  *outLevel = level;
  return S_OK;
}
}  // namespace

HRESULT KVOUpgradeContextImpl::LastSave(int* version, int* level) const {
  return Pair(_lastVersion, _lastLevel, version, level);
}

HRESULT KVOUpgradeContextImpl::NextSave(int* version, int* level) const {
  return Pair(_nextVersion, _nextLevel, version, level);
}

HRESULT KVOUpgradeContextImpl::UpgradeControl(unsigned long* control) const {
  if (!_control || !control) return E_FAIL;
  *control = _control;
  return S_OK;
}

void KVOUpgradeContextImpl::SetLastSave(int version, int level) {
  _lastVersion = version;
  _lastLevel = level;
}

void KVOUpgradeContextImpl::SetUpgradeControl(unsigned long control) {
  _control = control;
}
