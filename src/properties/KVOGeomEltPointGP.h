#pragma once
// The point graphic properties of 3D geometry, offered on points and clouds of points.
#include "KVOExtIPointGraphicProperties.h"

class KVO_EXPORT KVOGeomEltPointGP : public KVOExtIPointGraphicProperties {
  KVO_DECLARE_CLASS
};

extern "C" KVO_EXPORT int KVOGeomEltPointGPPreCond(KVOBaseUnknown* object, const IID* iid);
