#pragma once
// Whatever is picked through the part container applies to the container's own extension.
#include "KVOExtISelectShow.h"

class KVOEPrtContSelectShow : public KVOExtISelectShow {
  KVO_DECLARE_CLASS
 public:
  KVOBaseUnknown* GetElement(KVOPathElement*) override { return this; }
};
