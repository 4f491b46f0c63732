#pragma once
// The graphic attribute a sketch takes when it arrives by paste: hidden when exactly one shape feature
// uses it, as the sketches shape features consume are, shown otherwise. A sketch without vis properties
// keeps its show attribute.
#include "KVOBaseUnknown.h"
#include "KVOTypes.h"

class KVOSketchCCPAttr : public virtual KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  KVOSketchCCPAttr() = default;
  ~KVOSketchCCPAttr() override = default;

  HRESULT SetGraphicAttributes();
};
