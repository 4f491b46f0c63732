#pragma once
// The version a feature was built at. IsCurrentVersion answers 0 for a feature built at an older
// version (the property "OldVersion"); Upgrade brings it to a version, only "Current" is known, and
// with all set its descendants too. An upgraded feature computes again.
#include "KVOInterface.h"

#define KVOISpecVersion_METHODS(M)   \
  M(int, IsCurrentVersion, (), (), ) \
  M(HRESULT, Upgrade, (const char* version, int all), (version, all), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOISpecVersion, KVOBaseUnknown)
