#include "KVOMfGeomElementExt.h"

KVO_IMPLEMENT_EXTENSION(KVOMfGeomElementExt, CodeExtension, KVOBaseUnknown, "GeometricalElement3D", "Sketch")
KVO_BOA(KVOI3DGeometricalElement, KVOMfGeomElementExt)
KVO_BOA(KVOISlaveGeometry, KVOMfGeomElementExt)
