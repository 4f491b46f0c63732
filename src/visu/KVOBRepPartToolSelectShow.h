#pragma once
// A B-Rep part-tool node picked on a path applies to its object; off the path, to nothing.
#include "KVOExtISelectShow.h"

class KVOBRepPartToolSelectShow : public KVOExtISelectShow {
  KVO_DECLARE_CLASS
 public:
  KVOBaseUnknown* GetElement(KVOPathElement* path) override;
};
