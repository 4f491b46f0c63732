#pragma once
// The adapter base of the graphic properties of curves; a tie of KVOILineicGraphicProperties forwards
// each operation to the one of the same name.
#include "KVOExtICurveGraphicProperties.h"
#include "KVOILineicGraphicProperties.h"
#include "KVOVisPropertiesValues.h"

class KVOExtILineicGraphicProperties
    : public KVOExtICurveGraphicProperties<KVOILineicGraphicProperties, KVOVPLine> {
  KVO_DECLARE_CLASS
};
