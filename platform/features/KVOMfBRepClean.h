#pragma once
// Repairs of the B-Rep a feature left behind. RestoreRefPlane gives a reference plane ("GSMPlane") the
// geometry of the mathematical plane and builds its result again, its bodies of before gone, so that it
// has one body: status 1 and S_OK then. A plane whose computation fails keeps what it had, its error
// kept as an update keeps it: status 0 and E_FAIL. E_INVALIDARG, status 0, for what is no plane feature of a
// part or a geometry that spans no plane.
#include "KVOMathPlane.h"
#include "KVOTypes.h"

class KVOBaseUnknown;

class KVOMfBRepClean {
 public:
  static HRESULT RestoreRefPlane(KVOBaseUnknown* plane, const KVOMathPlane& geometry, int& status);
};
