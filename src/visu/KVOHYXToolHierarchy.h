#pragma once
// The visualisation children of geometrical sets: an ordered set lists those of its root linear body.
#include "KVOGenericToolHierarchy.h"

class KVOHYXToolHierarchy : public KVOGenericToolHierarchy {
  KVO_DECLARE_CLASS
 public:
  // An ordered set answers 0 even with no children, E_FAIL when they cannot be read.
  HRESULT GetChildren(KVOPrtSpecObjectIterator*& children) override;
};
