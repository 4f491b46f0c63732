#pragma once
// The edge graphic properties of 3D geometry, offered on elements that have edges: not on solids,
// points or curves.
#include "KVOExtIEdgeGraphicProperties.h"

class KVO_EXPORT KVOGeomEltEdgeGP : public KVOExtIEdgeGraphicProperties {
  KVO_DECLARE_CLASS
};

extern "C" KVO_EXPORT int KVOGeomEltEdgeGPPreCond(KVOBaseUnknown* object, const IID* iid);
