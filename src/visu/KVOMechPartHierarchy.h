#pragma once
// The part's visualisation children: its direct children less its materials.
#include "KVOMechFeatHierarchy.h"

class KVOMechPartHierarchy : public KVOMechFeatHierarchy {
  KVO_DECLARE_CLASS
 public:
  // 0 with an iterator, possibly empty once the materials are taken out; E_FAIL when the part has no
  // children at all.
  HRESULT GetChildren(KVOPrtSpecObjectIterator*& children) override;
};
