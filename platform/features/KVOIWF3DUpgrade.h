#pragma once
// A 3D element of a geometrical set built before its wireframe modeler's current version (property
// "OldWireframe"): Upgrade brings it to that version and computes it again, so that a platform error
// of the compute leaves it, and the element still old.
#include "KVOInterface.h"

#define KVOIWF3DUpgrade_METHODS(M) M(HRESULT, Upgrade, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIWF3DUpgrade, KVOBaseUnknown)
