#pragma once
// A body's father in the visualisation hierarchy: the operation that uses it, else its spec father.
#include "KVOGenericToolHierarchy.h"

class KVOMechToolHierarchy : public KVOGenericToolHierarchy {
  KVO_DECLARE_CLASS
 public:
  KVOISpecObject* GetFather() override;
};
