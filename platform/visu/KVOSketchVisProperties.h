#pragma once
// The vis properties of a sketch, which its own sketcher keeps: the sketch's own values per property and
// geometry type (its wire is a line, geometry type 3), else the standard ones.
#include "KVOExtIVisProperties.h"

class KVOSketchVisProperties : public KVOExtIVisProperties {
  KVO_DECLARE_CLASS
};
