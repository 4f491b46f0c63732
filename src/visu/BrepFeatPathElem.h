#pragma once
// The path of a B-Rep sub-element: the path of the feature that carries it (its master for slave
// geometry, the outer shape body for a feature of a shape body inside another), with it as the leaf.
#include "KVOMechFeatPath.h"

class BrepFeatPathElem : public KVOMechFeatPath {
  KVO_DECLARE_CLASS
 public:
  KVOPathElement* GetPath() override;
};
