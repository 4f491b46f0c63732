#pragma once
// The visualisation children of bodies and plain geometrical sets: their direct children, then what
// each transparent or pattern child among them hands up.
#include "KVOMechFeatHierarchy.h"

class KVOGenericToolHierarchy : public KVOMechFeatHierarchy {
  KVO_DECLARE_CLASS
 public:
  HRESULT GetChildren(KVOPrtSpecObjectIterator*& children) override;
};
