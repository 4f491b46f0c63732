#pragma once
// The navigation of the part container: its node has no children.
#include "KVOPrtGraphNavig.h"

class KVO_EXPORT KVOBRepPartNavigateObject : public KVOPrtGraphNavig {
  KVO_DECLARE_CLASS
};
