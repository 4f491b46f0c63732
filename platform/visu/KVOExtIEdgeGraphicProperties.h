#pragma once
// The adapter base of the graphic properties of edges; a tie of KVOIEdgeGraphicProperties forwards
// each operation to the one of the same name.
#include "KVOExtICurveGraphicProperties.h"
#include "KVOIEdgeGraphicProperties.h"
#include "KVOVisPropertiesValues.h"

class KVOExtIEdgeGraphicProperties
    : public KVOExtICurveGraphicProperties<KVOIEdgeGraphicProperties, KVOVPEdge> {
  KVO_DECLARE_CLASS
};
