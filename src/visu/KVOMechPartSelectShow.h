#pragma once
// What a pick on the path of a part applies to: the part being edited, the feature picked below it, or,
// for another part of an assembly, what the product instance above it decides.
#include "KVOExtISelectShow.h"

class KVOMechPartSelectShow : public KVOExtISelectShow {
  KVO_DECLARE_CLASS
 public:
  KVOBaseUnknown* GetElement(KVOPathElement* path) override;
};
