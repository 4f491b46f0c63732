#pragma once
// The navigation of mechanical elements: the features of their feature list, in order, each unless
// its own filter keeps it from under this element.
#include "KVOPrtGraphNavig.h"

class KVO_EXPORT KVOMechaElemNavigObject : public KVOPrtGraphNavig {
  KVO_DECLARE_CLASS
 public:
  KVOListValKVOBaseUnknown_var* GetChildren() override;
};
