#pragma once
// The lineic graphic properties of 3D geometry, offered on lines, curves and planes.
#include "KVOExtILineicGraphicProperties.h"

class KVO_EXPORT KVOGeomEltLineicGP : public KVOExtILineicGraphicProperties {
  KVO_DECLARE_CLASS
};

extern "C" KVO_EXPORT int KVOGeomEltLineicGPPreCond(KVOBaseUnknown* object, const IID* iid);
