#pragma once
// The refresh channel of a sketch, which its own sketcher keeps.
#include "KVOExtIModelEvents.h"

class KVOSketchModelEvents : public KVOExtIModelEvents {
  KVO_DECLARE_CLASS
};
